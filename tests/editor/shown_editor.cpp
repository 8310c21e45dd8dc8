/*
 * Runs the editor on a real screen and answers its modal dialogs from code. An idle task ends the
 * map size dialog, while presenters answer the file and message boxes; each is installed before
 * the command that opens its dialog and taken away after it.
 */
#include "tests/editor/shown_editor.hpp"

#include <optional>

#include "editor/dialogs/map/map_size_dialog.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::test {

plat::SdlHostOptions ShownEditor::options() {
  plat::SdlHostOptions o;
  o.width = 0;
  o.height = 0;
  o.sound = false;
  return o;
}

bool ShownEditor::show() {
  app.show_on(screen);
  if (!window.runable()) return false;
  window.show_frame();
  return true;
}

bool ShownEditor::new_campaign() {
  int idle_turns = 0;
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    ++idle_turns;
    auto& size = window.map_size_dialog();
    // The count runs from the first idle call, so the dialog is ended on the fourth turn at the
    // earliest.
    if (size.is_running() && idle_turns > 3) size.end_dialog(2);
    return plat::Host::no_deadline;
  });
  window.on_menu_command(40001);
  // The task holds a reference to idle_turns and must not outlive this call.
  screen.desktop().remove_idle_task(task);
  return window.initialized();
}

void ShownEditor::save_as(const std::string& path) {
  plat::set_file_dialog_presenter([&](const plat::FileDialogRequest&) -> std::optional<std::string> { return path; });
  window.on_menu_command(40004);
  plat::set_file_dialog_presenter(nullptr);
}

void ShownEditor::close() {
  window.set_initialized(false);
  plat::set_message_box_presenter([](const plat::MessageBoxRequest&) { return plat::IDYES; });
  window.on_close();
  plat::set_message_box_presenter({});
}

}  // namespace qv7::test
