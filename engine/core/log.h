#pragma once
// Log lines go to standard error; tests capture them with LogCapture.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
}  // namespace Log

// While alive, log lines are collected here instead of being printed.
// Captures nest: the innermost one receives the lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;  // any level
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Emit(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
  LogCapture* outer_ = nullptr;
};

}  // namespace engine
