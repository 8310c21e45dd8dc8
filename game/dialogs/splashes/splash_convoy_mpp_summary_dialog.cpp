/*
 * Shows, for each power of the side whose turn it is, what it collected, what convoys brought in
 * or took away, and the net change. activate_dialog stores the amounts and checks the convoy
 * lists, and setup_dialog counts the text lines to find the dialog's height. draw_summary_text
 * later walks the same list of powers and keeps its own row counter, so a change to the lines
 * drawn needs a matching change in set_dialog_height. The convoy lists are grouped by receiving
 * power, and sent convoys are found by searching all the groups for the sender's id.
 */
#include "game/dialogs/splashes/splash_convoy_mpp_summary_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// DT_VCENTER takes effect only together with DT_SINGLELINE, hence the combination: 2 + 4 + 32 =
// 38.
constexpr std::uint32_t right_on_one_line = plat::DT_RIGHT | plat::DT_VCENTER | plat::DT_SINGLELINE;  // 38
constexpr std::uint32_t left_on_one_line = plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE;    // 36
constexpr std::int32_t line_step = 22;
constexpr std::int32_t net_line_step = 25;

bool is_major(std::int32_t id) { return IDS::is_major_country_id(id); }

}  // namespace

void SPLASH_CONVOY_MPP_SUMMARY_DIALOG::activate_dialog(std::int32_t delay, const ARRAY<std::int32_t>& old_mpp_array,
                                                       const ARRAY<std::int32_t>& new_mpp_array,
                                                       const LISTS& convoy_mpp_array,
                                                       const LISTS& lost_convoy_mpp_array,
                                                       const LISTS& convoy_season_decrease_array,
                                                       const LISTS& convoy_country_id_array) {
  try {
    begin_activation(delay);
    old_mpp_array_ = old_mpp_array;
    new_mpp_array_ = new_mpp_array;
    // In these four lists, item(i) belongs to receiving power i, and one position is the same
    // convoy in all of them: amount sent, amount lost, percentage and sender's id.
    convoy_mpp_array_ = convoy_mpp_array;
    lost_convoy_mpp_array_ = lost_convoy_mpp_array;
    convoy_season_decrease_array_ = convoy_season_decrease_array;
    convoy_country_id_array_ = convoy_country_id_array;
    // The convoy lists are read item by item in parallel; lists of another
    // length than the amounts would be read past their end.
    for (std::int32_t i = 1; i <= 6; ++i) {
      const std::size_t n = convoy_mpp_array_.item(i).size();
      if (lost_convoy_mpp_array_.item(i).size() != n || convoy_season_decrease_array_.item(i).size() != n ||
          convoy_country_id_array_.item(i).size() != n) {
        throw FAILURE("The convoy lists of a power differ in length");
      }
    }
    show_for_delay();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

ref<ARRAY<std::string>> SPLASH_CONVOY_MPP_SUMMARY_DIALOG::country_name_array() {
  return main_window().country_names();
}

ref<ARRAY<std::string>> SPLASH_CONVOY_MPP_SUMMARY_DIALOG::season_name_array() {
  return main_window().season_names();
}

std::string SPLASH_CONVOY_MPP_SUMMARY_DIALOG::text(const char* key) { return main_window().localized_text(key); }

void SPLASH_CONVOY_MPP_SUMMARY_DIALOG::setup_dialog() {
  try {
    // The row pictures come first because the height is calculated from their sizes. The list and
    // the count are cleared because set_dialog_height only adds to them, and a second showing
    // would otherwise keep the old rows.
    load_row_pictures("splash_summary_dialog_top.bmp");
    major_country_list_.clear();
    line_count_ = 0;
    set_dialog_height();
    SPLASH_DIALOG::setup_dialog();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// Adds up the full amounts power c sends to all six receivers, with losses not deducted: 10 to one
// power and 5 to another give 15, even if 3 were lost on the way.
std::int32_t SPLASH_CONVOY_MPP_SUMMARY_DIALOG::total_sent(std::int32_t c) const {
  std::int32_t total = 0;
  for (std::int32_t j = 1; j <= 6; ++j) {
    const auto& sources = convoy_country_id_array_.item(j);
    for (std::size_t p = 0; p < sources.size(); ++p) {
      if (sources[p] == c) total += convoy_mpp_array_.item(j)[p];
    }
  }
  return total;
}

void SPLASH_CONVOY_MPP_SUMMARY_DIALOG::set_dialog_height() {
  try {
    GAME& game = must(main_window().game());
    const CAMPAIGN& campaign = must(game.campaign());
    const std::int32_t side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    for (std::int32_t i = 1; i <= 6; ++i) {
      const COUNTRY& country = must(campaign.country_array()->item(i));
      // A surrendered power stays listed while it still has an active minor, since those minors go
      // on collecting.
      if (country.alignment() != side || (country.surrendered() && !game.has_active_minor(i))) continue;
      line_count_ += 1;
      const std::int32_t received = static_cast<std::int32_t>(convoy_mpp_array_.item(i).size());
      // The additional line is for the net result under the convoys. A power that receives two
      // convoys and sends none takes 1 + 2 + 1 = 4 lines.
      if (received > 0) line_count_ += received + 1;
      major_country_list_.push_back(i);
    }
    // Every convoy sent by a major power counts, listed or not.
    for (std::int32_t j = 1; j <= 6; ++j) {
      for (std::int32_t id : convoy_country_id_array_.item(j)) {
        // Senders can be minor countries, whose ids must not be used as an index into the lists of
        // the six powers.
        if (!is_major(id)) continue;
        line_count_ += 1;
        if (convoy_mpp_array_.item(id).empty()) line_count_ += 1;
      }
    }
    // One spacer lies between neighbouring powers, so three listed powers need two.
    line_count_ += static_cast<std::int32_t>(major_country_list_.size()) - 1;
    // With 9 lines of 24, a top of 30 and a bottom of 30, the height is 216 + 60 = 276.
    dialog_height_ = line_count_ * middle_height() + must(dialog_bottom_bitmap_).height() + top_height();
  } catch (...) {
    rescue_feature("set_dialog_height");
  }
}

void SPLASH_CONVOY_MPP_SUMMARY_DIALOG::draw_summary_text() {
  try {
    GAME& game = must(main_window().game());
    const CAMPAIGN& campaign = must(game.campaign());
    const ref<ARRAY<std::string>> names = country_name_array();
    const std::string season = season_name_array()->item(campaign.season());
    const plat::Rect area = client_rect();
    const std::int32_t cw = area.width(), ch = area.height();
    const plat::Color shadow = plat::Color::rgb(192, 192, 192);
    const plat::Color red = *FONT_COLORS::red();
    const std::string mpp_label = text("#MPP=");
    plat::Dc& screen = must(client_dc_);
    const auto draw = [&](const std::string& s, const plat::Rect& r, std::uint32_t format,
                          const std::shared_ptr<plat::Font>& font, plat::Color color) {
      draw_outlined_text(screen, *client_buffer_dc_, s, r, format, font, color, shadow, true, false, false);
    };
    // Counts rows of middle_height from the top of the dialog, across all powers. Each branch
    // below must advance it by the lines it drew plus one for the spacer, or the next flags and
    // spacer land in the wrong place.
    std::int32_t r = 0;
    for (std::size_t position = 0; position < major_country_list_.size(); ++position) {
      const std::int32_t c = major_country_list_[position];
      const COUNTRY& country = must(campaign.country_array()->item(c));
      // Starts from the top of the centred dialog: with a client height of 768, a dialog height of
      // 300, rows of 24, a top of 30 and r at 5, y is 384 - 150 + 120 + 30 = 384.
      const std::int32_t y = ch / 2 - dialog_height_ / 2 + middle_height() * r + top_height();
      const std::int32_t x_left = cw / 2 - top_width() / 2 + 25;
      const std::int32_t x_right = top_width() / 2 - 60 + cw / 2;
      draw_flag_to_screen(c, x_left, y);
      draw_flag_to_screen(c, x_right, y);
      // The amount is right-aligned up to 40 past the centre and the label starts at 45, so the
      // two columns meet there whatever the length of the text.
      plat::Rect number{x_left + 35, y + 2, cw / 2 + 40, y + 19};
      plat::Rect label{cw / 2 + 45, y + 2, x_right, y + 19};
      const bool minors = game.has_active_minor(c);
      const std::string collection = names->item(c) + " " +
                                     (minors ? text("#AND_MINORS=") + " " + text("#COLLECT=") + " "
                                             : text("#COLLECTS=") + " ");
      const std::int32_t sent = total_sent(c);
      // Amount and label must move down together to stay on one line. These steps are in pixels
      // and do not change r, which is advanced separately.
      const auto next_line = [&](std::int32_t step) {
        number = number.offset(0, step);
        label = label.offset(0, step);
      };
      // The convoys c sends, then the separator under the last label and
      // the net line.
      const auto sent_lines_and_net = [&] {
        for (std::int32_t j = 1; j <= 6; ++j) {
          const auto& sources = convoy_country_id_array_.item(j);
          for (std::size_t p = 0; p < sources.size(); ++p) {
            if (sources[p] != c) continue;
            next_line(line_step);
            number.left = x_left + 35;
            label.left = cw / 2 + 43;
            // The sender is charged the full amount, whether or not the convoy suffered losses.
            draw("-" + std::to_string(convoy_mpp_array_.item(j)[p]), number, right_on_one_line, arial_italic_font(),
                 black);
            draw(names->item(j), label, left_on_one_line, arial_italic_font(), black);
            r += 1;
          }
        }
        // The former pen is selected again after the line, so later drawing on the screen is not
        // affected.
        const plat::Pen previous = screen.select_pen(plat::Pen::solid(1, black));
        screen.move_to(label.left - 25, label.bottom + 3);
        screen.line_to(label.right - 100, label.bottom + 3);
        screen.select_pen(previous);
        next_line(net_line_step);
        number.left = cw / 2 - top_width() / 2;
        label.left = cw / 2 + 45;
        // The net is the power's present MPP less the old amount and is not summed from the lines
        // above. With 130 now and 100 before, it shows 30.
        draw(std::to_string(country.mpp() - old_mpp_array_.item(c)), number, right_on_one_line, arial_font(), black);
        draw(mpp_label, label, left_on_one_line, arial_font(), black);
        // Three rows: the heading, which was not counted when drawn, the net line and the spacer.
        // The convoy lines have already been added one by one.
        r += 3;
      };
      const auto& received = convoy_mpp_array_.item(c);
      if (!received.empty()) {
        // With convoys received, the heading shows the new amount less the old one, and the convoy
        // lines follow separately.
        draw(collection + std::to_string(new_mpp_array_.item(c) - old_mpp_array_.item(c)), number, right_on_one_line,
             arial_font(), black);
        draw(mpp_label, plat::Rect{cw / 2 + 43, label.top, label.right, label.bottom}, left_on_one_line,
             arial_italic_font(), black);
        for (std::size_t k = 0; k < received.size(); ++k) {
          const std::int32_t lost = lost_convoy_mpp_array_.item(c)[k];
          const std::string source = names->item(convoy_country_id_array_.item(c)[k]) + " @ " +
                                     std::to_string(convoy_season_decrease_array_.item(c)[k]) + "%" + " (" +
                                     season + ")";
          next_line(line_step);
          number.left = x_left + 35;
          // A convoy of 20 that lost 5 shows "+15" in red, with "(20)" before the sender's name;
          // without losses it shows "+20" in black and no bracket.
          draw("+" + std::to_string(received[k] - lost), number, right_on_one_line, arial_font(),
               lost == 0 ? black : red);
          if (lost == 0) {
            label.left = cw / 2 + 43;
            draw(source, label, left_on_one_line, arial_italic_font(), black);
          } else {
            label.left = cw / 2 + 40;
            draw("(" + std::to_string(received[k]) + ") " + source, label, left_on_one_line, arial_italic_font(), red);
          }
          r += 1;
        }
        sent_lines_and_net();
      } else if (sent != 0) {
        draw(collection + std::to_string(country.mpp() - old_mpp_array_.item(c) + sent), number, right_on_one_line,
             arial_font(), black);
        draw(mpp_label, label, left_on_one_line, arial_font(), black);
        sent_lines_and_net();
      } else {
        // Once the power itself has surrendered, its name is left out and only its minors are said
        // to collect.
        const std::string words = country.surrendered() && minors
                                      ? text("#MINORS=") + " " + text("#COLLECT=") + " "
                                      : collection;
        draw(words + std::to_string(country.mpp() - old_mpp_array_.item(c)), number, right_on_one_line, arial_font(),
             black);
        draw(mpp_label, label, left_on_one_line, arial_font(), black);
        // Two rows: the heading and the spacer. Without convoys there is no separate net line, as
        // the heading already shows the net change.
        r += 2;
      }
      // r already points past this power, so the spacer gets the y at which the next power's block
      // starts. The last power has none, in line with the count in set_dialog_height.
      if (position + 1 < major_country_list_.size()) {
        draw_spacer_to_screen(ch / 2 - dialog_height_ / 2 + middle_height() * r + top_height());
      }
    }
  } catch (...) {
    rescue_feature("draw_summary_text");
  }
}

}  // namespace qv7::game
