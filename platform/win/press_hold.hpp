#pragma once
// Which presses, of a key or of a mouse button, reach no window because
// they were aimed at a pop-up that went by itself (a timed summary): the
// user pressed to close it as it went, or just after, before he could see
// what came in its place. What he gives the box that comes next once he
// sees it is its own: the letters he types into it, and then his answer.
//
// A press types (a key that types or edits the text: letters, digits,
// Space, Backspace and every other key but those below), answers (a mouse
// button, Return, Escape) or does neither (a modifier: Shift, Control,
// Alt). Presses are judged by when they were made, not by when the
// program reads them; T is the hold's time.
//
// - Every press made within T after the pop-up went is held.
// - The box that shows next, unless a press was taken before it began, is
//   guarded until it ends:
//   - it takes no press made before its first paint;
//   - a typing press held begins a word or goes on with it; every press
//     made within T after the word's last typing press is held too, so a
//     word typed on into the box is never taken in part;
//   - every other typing press is taken, at any pace from the paint on;
//   - after a word went on past the paint no answer is taken into a
//     field until a typing press is: the Return that ends a word the box
//     did not take does not answer its field, which shows empty (a box
//     without a field, whose OK could be meant for what it shows, takes
//     an answer once the word's time is over);
//   - when the box came in the pop-up's place (it began within T after
//     the pop-up's hold ended) and nothing has been typed into it, an
//     answer made within T after its paint, or within T after an answer
//     so held, is held too: a click, a Return or a burst of them aimed at
//     the pop-up answers nothing, one given a second after the paint
//     answers the box.
//   So a box that comes later, after the program worked on, takes no
//   press made before it showed, and an answer at once.

#include <cstdint>

namespace plat {

class Window;

class PressHold {
 public:
  enum class Press { typing, answer, modifier };

  // A pop-up went by itself at `now`; `time` is the hold's length.
  void pop_up_went(std::uint64_t now, std::uint32_t time);
  // A box begins to show (before its window is shown), is painted, ends.
  void box_begins(const Window* box, std::uint64_t now);
  void box_painted(const Window* box, std::uint64_t now);
  void box_ends(const Window* box);
  // Whether a press made at `made` is held, `to_field` when the keyboard
  // is with a field that takes text; it counts as held or taken.
  bool holds(Press press, std::uint64_t made, bool to_field);
  // Presses of the kind made before this clock value are held: the
  // pop-up's hold, a word, the answers' time after the paint (besides the
  // presses before the paint, and the answers after a word).
  std::uint64_t until(Press press) const;
  // The end of the pop-up's own hold: the next box begins no sooner.
  std::uint64_t pop_up_hold_end() const { return until_; }

 private:
  // Notes a press of the pop-up's hold or of the guarded box.
  void count(Press press, std::uint64_t made, bool held);

  std::uint32_t time_ = 0;
  std::uint64_t went_ = 0;   // when the last pop-up went
  std::uint64_t until_ = 0;  // the end of its hold
  // A pop-up went by itself, and since then no box began and no press was
  // taken: the next box is guarded.
  bool armed_ = false;
  const Window* box_ = nullptr;  // the box guarded, until it ends
  bool unpainted_ = false;       // it has not been painted yet
  std::uint64_t painted_ = 0;    // when it was
  bool timed_ = false;           // it came in the pop-up's place
  bool typed_ = false;           // a typing press was taken into it
  std::uint64_t word_until_ = 0;     // a held word goes on until then
  bool word_in_box_ = false;         // it went on past the paint
  std::uint64_t answers_until_ = 0;  // answers are held until then
};

}  // namespace plat
