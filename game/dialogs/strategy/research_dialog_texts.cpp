// The research dialog's texts: the research table of the shown power and
// its three funding lines. The table and the maximum funding go into the
// buffer over a background the caller restored; the production points in
// hand and the funding go onto the screen, each over its rectangle copied
// from the buffer, so they can be refreshed after every click.
#include "common/core/failure.hpp"
#include "common/model/country.hpp"
#include "common/model/research.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Called by on_paint before it copies the research box, so the names become part of the background
// and later refreshes leave them alone.
void RESEARCH_DIALOG::draw_research_text_to_buffer() {
  try {
    const ref<ARRAY<std::string>> names = research_names();
    for (std::int32_t a = 0; a < area_count; ++a) {
      draw_outlined_text(must(client_buffer_dc_), must(client_buffer_dc_), " " + names->item(a), research_name_rect(a),
                         plat::DT_LEFT, arial_font(), *gold(), black, true, false, false);
    }
  } catch (...) {
    rescue_feature("draw_research_text_to_buffer");
  }
}

// Shows the price of one chit and the number held, not their product. The count is greyed while
// the area has none.
void RESEARCH_DIALOG::draw_research_chits_text_to_buffer() {
  try {
    const RESEARCH& research = must(shown_country().research());
    for (std::int32_t a = 0; a < area_count; ++a) {
      const std::int32_t chits = must(research.chit_array()).item(a);
      // A cost of 100 with 2 chits reads "100 x 2".
      const std::string text = std::to_string(must(research.cost_array()).item(a)) + " x " + std::to_string(chits);
      draw_outlined_text(must(client_buffer_dc_), must(client_buffer_dc_), text, research_chits_rect(a), plat::DT_RIGHT,
                         arial_font(), chits != 0 ? white : *medium_grey(), black, true, false, false);
    }
  } catch (...) {
    rescue_feature("draw_research_chits_text_to_buffer");
  }
}

// Shows the level reached with the highest one in brackets, such as "3 (5)". When the two are
// equal, as in "5 (5)", the colour changes to salmon and the last drawing flag is set.
void RESEARCH_DIALOG::draw_research_levels_text_to_buffer() {
  try {
    const RESEARCH& research = must(shown_country().research());
    for (std::int32_t a = 0; a < area_count; ++a) {
      const std::int32_t level = must(research.level_array()).item(a);
      const std::int32_t highest = must(research.max_level_array()).item(a);
      const bool at_highest = level == highest;
      const std::string text = std::to_string(level) + " (" + std::to_string(highest) + ")";
      draw_outlined_text(must(client_buffer_dc_), must(client_buffer_dc_), text, research_level_rect(a), plat::DT_LEFT,
                         arial_font(), at_highest ? *salmon() : white, black, true, false, at_highest);
    }
  } catch (...) {
    rescue_feature("draw_research_levels_text_to_buffer");
  }
}

// Draws one line as two texts, the label set against the right edge of its rectangle and the value
// against the left edge of its own. The buffer is passed as the second context in both cases: it
// supplies the background when the target is the screen.
void RESEARCH_DIALOG::draw_funding_line(bool to_screen, const char* label_key, std::int32_t value,
                                        const plat::Rect& label, const plat::Rect& value_rect, plat::Color color) {
  MAIN_WINDOW& main = main_window();
  plat::Dc& target = to_screen ? must(client_dc_) : must(client_buffer_dc_);
  draw_outlined_text(target, must(client_buffer_dc_), main.localized_text(label_key) + " =", label, plat::DT_RIGHT,
                     arial_font(), color, black, true, to_screen, false);
  draw_outlined_text(target, must(client_buffer_dc_), std::to_string(value) + " " + main.localized_text("#MPP="),
                     value_rect, plat::DT_LEFT, arial_font(), color, black, true, to_screen, false);
}

// Both callers, on_paint and draw_research_to_screen, have just renewed the background. Called
// without that, it would draw a new number over the old one.
void RESEARCH_DIALOG::draw_maximum_funding_mpp_text_to_buffer() {
  try {
    draw_funding_line(false, "#GAME_RESEARCH_TEXT_7=", must(shown_country().research()).max_mpp(),
                      maximum_funding_label_rect(), maximum_funding_value_rect(), *gold());
  } catch (...) {
    rescue_feature("draw_maximum_funding_mpp_text_to_buffer");
  }
}

// Erases the old number with the buffer's background, which works because this line is normally
// absent from the buffer. After freeze_dialog the buffer contains the old text as well, so
// on_left_button_up waits for painted_ before calling this.
void RESEARCH_DIALOG::draw_available_mpp_text_to_screen() {
  try {
    draw_funding_line(true, "#REINFORCE_UNIT_DIALOG_TEXT_4=", shown_country().mpp(), available_mpp_label_rect(),
                      available_mpp_value_rect(), *gold());
  } catch (...) {
    rescue_feature("draw_available_mpp_text_to_screen");
  }
}

// The total is computed by the research object on each call, so it follows a purchase or a return
// at once. The line turns grey when the funding equals the maximum, the point from which buy_chit
// refuses more; with a maximum of 500, 450 is gold and 500 grey.
void RESEARCH_DIALOG::draw_research_funding_mpp_text_to_screen() {
  try {
    const RESEARCH& research = must(shown_country().research());
    const std::int32_t funding = research.total_chit_cost();
    draw_funding_line(true, "#GAME_RESEARCH_TEXT_1=", funding, funding_label_rect(), funding_value_rect(),
                      funding == research.max_mpp() ? *medium_grey() : *gold());
  } catch (...) {
    rescue_feature("draw_research_funding_mpp_text_to_screen");
  }
}

}  // namespace qv7::game
