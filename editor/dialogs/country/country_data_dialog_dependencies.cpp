// The rules that keep dependent countries consistent when a country changes
// side or status, and the list of countries that changed politically while
// the dialog was shown.

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// Collects ids in ascending order. A country matches when it names id in any one of its three
// parent fields, and id itself is skipped, so a country that is its own parent is not its own
// dependant.
std::vector<std::int32_t> COUNTRY_DATA_DIALOG::parent_dependancy_list(std::int32_t id) {
  try {
    std::vector<std::int32_t> list;
    const auto& countries = *campaign_->country_array();
    for (std::int32_t i = 1; i <= 45; ++i) {
      if (i == id) continue;
      const COUNTRY& c = *countries.item(i);
      if (c.parent_id() == id || c.allied_parent_id() == id || c.axis_parent_id() == id) list.push_back(i);
    }
    return list;
  } catch (...) {
    parent_window_->rescue("country_data_dialog: parent_dependancy_list");
  }
}

// Detaches the countries that depend on id, in two independent steps: fully active ones fall back
// to a neutral state, and then the parent held for a side is handed to another major power.
void COUNTRY_DATA_DIALOG::reset_parent_dependancy_list(std::int32_t id) {
  try {
    const auto& countries = *campaign_->country_array();
    // The ids are gathered completely before the loop starts, so changing parents below does not
    // alter which countries are visited.
    for (std::int32_t d : parent_dependancy_list(id)) {
      COUNTRY& c = *countries.item(d);
      // Countries below full activation keep their parent, status and occupier; for them only the
      // side's parent can change.
      if (c.activation() == ALIGN::full_activation) {
        // Id 7 is the one the country list leaves out, so it never appears there as a country to
        // edit.
        c.set_parent_id(7);
        c.set_alignment(0);
        c.set_activation(0);
        c.set_occupier_id(0);
        c.set_surrendered(false);
        c.set_surrendered_once(false);
      }
      // The first other major power of the side takes over; with none the
      // side's parent stays.
      auto first_major_of = [&](std::int32_t alignment, std::int32_t except) {
        // Searches ids 1 to 6 in order. If 3 is leaving and 2, 3 and 5 have the alignment, the
        // result is 2; if only 3 has it, 3 is returned. Skipping by id gives the same result
        // whether or not the leaving country's alignment has already been changed.
        for (std::int32_t j = 1; j <= 6; ++j) {
          if (j != except && countries.item(j)->alignment() == alignment) return j;
        }
        return except;
      };
      if (c.allied_parent_id() == id) {
        c.set_allied_parent_id(first_major_of(2, c.allied_parent_id()));
      } else if (c.axis_parent_id() == id) {
        c.set_axis_parent_id(first_major_of(1, c.axis_parent_id()));
      }
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: reset_parent_dependancy_list");
  }
}

// An id of 0 would match each unoccupied country, since 0 is stored for no occupier; callers pass
// a real country.
std::vector<std::int32_t> COUNTRY_DATA_DIALOG::occupier_dependancy_list(std::int32_t id, bool leave_annexed_out) {
  try {
    std::vector<std::int32_t> list;
    const auto& countries = *campaign_->country_array();
    for (std::int32_t i = 1; i <= 45; ++i) {
      const COUNTRY& c = *countries.item(i);
      if (c.occupier_id() == id && !(leave_annexed_out && c.annexed())) list.push_back(i);
    }
    return list;
  } catch (...) {
    parent_window_->rescue("country_data_dialog: occupier_dependancy_list");
  }
}

// Frees the listed countries and clears their status along with the occupier. Clearing annexed
// only has an effect when leave_annexed_out is false, because otherwise the list holds no annexed
// country.
void COUNTRY_DATA_DIALOG::reset_occupier_dependancy_list(std::int32_t id, bool leave_annexed_out) {
  try {
    const auto& countries = *campaign_->country_array();
    for (std::int32_t i : occupier_dependancy_list(id, leave_annexed_out)) {
      COUNTRY& c = *countries.item(i);
      c.set_occupier_id(0);
      c.set_annexed(false);
      c.set_surrendered(false);
      c.set_surrendered_once(false);
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: reset_occupier_dependancy_list");
  }
}

namespace {

// Counts within ids 1 to 6. A major power that has the alignment but is below full activation does
// not count.
std::int32_t active_majors(const CAMPAIGN& campaign, std::int32_t alignment) {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= 6; ++i) {
    const COUNTRY& c = *campaign.country_array()->item(i);
    if (c.alignment() == alignment && c.activation() == ALIGN::full_activation) ++n;
  }
  return n;
}

}  // namespace

std::int32_t COUNTRY_DATA_DIALOG::number_of_allied_majors() {
  try {
    // Alignment 2 is the allied side and 1 the axis side, the same numbers the parent reset uses.
    return active_majors(*campaign_, 2);
  } catch (...) {
    parent_window_->rescue("country_data_dialog: number_of_allied_majors");
  }
}

std::int32_t COUNTRY_DATA_DIALOG::number_of_axis_majors() {
  try {
    return active_majors(*campaign_, 1);
  } catch (...) {
    parent_window_->rescue("country_data_dialog: number_of_axis_majors");
  }
}

// Rebuilds the list by comparing the saved countries with the campaign's present ones, so a change
// that was undone leaves no entry. The saved array has to be in place, or the call fails.
void COUNTRY_DATA_DIALOG::set_update_list() {
  try {
    if (!original_country_array_) throw FAILURE("Void target");
    update_list_.clear();
    for (std::int32_t i = 1; i <= 45; ++i) {
      const COUNTRY& o = *original_country_array_->item(i);
      const COUNTRY& n = *campaign_->country_array()->item(i);
      const bool o_active = o.activation() == ALIGN::full_activation;
      const bool n_active = n.activation() == ALIGN::full_activation;
      // Activation counts only when it crosses full activation, not when one partial value
      // replaces another. A new parent counts only for a country that is fully active now.
      if (o_active != n_active || o.surrendered() != n.surrendered() || o.annexed() != n.annexed() ||
          o.occupier_id() != n.occupier_id() || (o.parent_id() != n.parent_id() && n_active)) {
        update_list_.push_back(i);
      }
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_update_list");
  }
}

void COUNTRY_DATA_DIALOG::reset_original_country_array() {
  try {
    // Drops the saved array but leaves update_list_ as it is, so the result can still be read.
    // set_update_list fails until a new array is stored.
    original_country_array_ = nullptr;
  } catch (...) {
    parent_window_->rescue("country_data_dialog: reset_original_country_array");
  }
}

}  // namespace qv7::editor
