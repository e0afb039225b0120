#pragma once
// The system clipboard's text, and files the player dropped on the window. Without an installed
// clipboard (tests, headless runs) the text stays inside the process.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Platform {

void SetClipboardText(std::string_view text);
std::string ClipboardText();
// Both empty: the in-process clipboard again.
void SetClipboard(std::function<void(std::string_view)> write, std::function<std::string()> read);

// Files arrive in the order they were dropped and wait until someone takes them.
void DropFile(std::filesystem::path file);
bool HasDroppedFile();
std::optional<std::filesystem::path> TakeDroppedFile();

}  // namespace engine::Platform
