#pragma once
// The production summary of the side whose turn it is: for each of its
// major powers what it collected, what it received by convoy (less what
// raiders sank) and sent, and its net gain, in a two-column table under the
// power's flags.

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "game/dialogs/splashes/splash_rows_dialog.hpp"

namespace qv7::game {

class SPLASH_CONVOY_MPP_SUMMARY_DIALOG : public SPLASH_ROWS_DIALOG {
 public:
  using LISTS = ARRAY<std::vector<std::int32_t>>;

  // Every array is indexed by major power id 1..6; item k of the four list
  // arrays belongs to convoy k of that power.
  void activate_dialog(std::int32_t delay, const ARRAY<std::int32_t>& old_mpp_array,
                       const ARRAY<std::int32_t>& new_mpp_array, const LISTS& convoy_mpp_array,
                       const LISTS& lost_convoy_mpp_array, const LISTS& convoy_season_decrease_array,
                       const LISTS& convoy_country_id_array);
  void setup_dialog() override;
  void set_dialog_height();

  const std::vector<std::int32_t>& major_country_list() const { return major_country_list_; }
  // The localized country names 0..45 and season names 0..4.
  ref<ARRAY<std::string>> country_name_array();
  ref<ARRAY<std::string>> season_name_array();

 protected:
  std::string class_label() const override { return "splash_convoy_summary_dialog"; }
  void draw_summary_text() override;

 private:
  // Sent by major power c to the other powers, over all convoys.
  std::int32_t total_sent(std::int32_t c) const;
  std::string text(const char* key);

  ARRAY<std::int32_t> old_mpp_array_{1, 6};
  ARRAY<std::int32_t> new_mpp_array_{1, 6};
  LISTS convoy_mpp_array_{1, 6};
  LISTS lost_convoy_mpp_array_{1, 6};
  LISTS convoy_season_decrease_array_{1, 6};
  LISTS convoy_country_id_array_{1, 6};
  std::vector<std::int32_t> major_country_list_;
};

}  // namespace qv7::game
