#pragma once
// The rule values a country takes in a new campaign, shared by the editor's
// New command and the campaign builder.

#include "common/model/country.hpp"

namespace qv7 {

// By the country's id: HQ attachments and their range 5 for a major power
// (1-6), 3 for a minor; build penalty 10 for a major, 50 for a minor;
// fortification delay 30, occupation efficiency 80, cooperative; a minor
// follows the United Kingdom (1) into the Allies and Germany (5) into the
// Axis.
inline void set_new_campaign_values(COUNTRY& country) {
  const bool minor = country.id() > 6;
  country.set_fortification_delay(30);
  country.set_build_penalty(minor ? 50 : 10);
  country.set_max_occupational_efficiency(80);
  country.set_cooperative(true);
  country.set_max_hq_attachments(minor ? 3 : 5);
  country.set_max_hq_attachment_range(minor ? 3 : 5);
  if (minor) {
    country.set_allied_parent_id(1);
    country.set_axis_parent_id(5);
  }
}

}  // namespace qv7
