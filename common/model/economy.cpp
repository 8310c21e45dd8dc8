#include "common/model/economy.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

void ECONOMY::make() {
  seasonal_ = true;
  alternate_ = true;
  collect_ = true;
  normalized_ = false;
  turn_length_ = 1;
  normalization_period_ = 14;
}

template <class Archive>
void ECONOMY::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), seasonal_, alternate_, collect_, normalized_, turn_length_,
          normalization_period_);
}

}  // namespace qv7

QV7_STORABLE(qv7::ECONOMY)
