#pragma once
// The typed boxes draw their own caret after the text that a hidden edit
// control holds, so the control's caret must stay at the end: while the Left
// key is down, a caret that left the end is put back there.

namespace plat {
class Edit;
}

namespace qv7::game {

void keep_edit_caret_at_end(plat::Edit& edit);

// The timer id on which the typed boxes blink their caret.
inline constexpr int caret_timer_id = 1;

}  // namespace qv7::game
