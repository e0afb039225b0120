#pragma once
// The system clipboard's text, files the player dropped on the window, and the platform's file
// chooser where it has one (the browser: its picked files arrive as dropped ones). Without an installed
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

// The desktop has none (files are dropped or given with --import); empty: none again.
void SetFileChooser(std::function<void()> open);
bool CanChooseFile();
// Opens the chooser; a file picked later arrives through DropFile.
void ChooseFile();

}  // namespace engine::Platform
