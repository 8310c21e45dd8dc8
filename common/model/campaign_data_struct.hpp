#pragma once
// CAMPAIGN_DATA_STRUCT: a campaign's dates, description, map centre and
// turn flags as the editor exports them. The references are the campaign's
// own objects, shared, not copied.

#include <cstdint>
#include <string>

#include "common/core/any.hpp"

namespace qv7 {

class DATE;
class MAP_POSITION;

class CAMPAIGN_DATA_STRUCT : public ANY {
 public:
  void make(const ref<DATE>& date, const ref<DATE>& end_date, const std::string& description,
            const ref<MAP_POSITION>& center_position, bool axis_turn, bool scenario) {
    date_ = date;
    end_date_ = end_date;
    description_ = description;
    center_position_ = center_position;
    axis_turn_ = axis_turn;
    scenario_ = scenario;
  }

  const ref<DATE>& date() const { return date_; }
  const ref<DATE>& end_date() const { return end_date_; }
  const std::string& description() const { return description_; }
  const ref<MAP_POSITION>& center_position() const { return center_position_; }
  bool axis_turn() const { return axis_turn_; }
  bool scenario() const { return scenario_; }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<DATE> date_;
  ref<DATE> end_date_;
  std::string description_;
  ref<MAP_POSITION> center_position_;
  bool axis_turn_ = false;
  bool scenario_ = false;
};

}  // namespace qv7
