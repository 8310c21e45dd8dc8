#pragma once
// "transport_minor.txt": the transport plans of minor kind, checked and
// compiled as "transport.txt".

#include "common/scripts/transport_script.hpp"

namespace qv7 {

class TRANSPORT_MINOR_SCRIPT : public TRANSPORT_SCRIPT {
 protected:
  std::string event_label() const override { return "Transport Minor Event("; }
  std::string progress_key() const override { return "#SCRIPT_TRANSPORT_MINOR="; }
  std::int32_t plan_id() const override { return 6; }
  GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const override;
};

}  // namespace qv7
