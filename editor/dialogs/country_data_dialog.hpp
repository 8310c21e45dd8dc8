#pragma once
// The country data dialog and the dialogs it opens from its buttons, each
// made once with this dialog as parent. Its own contents come with the
// country dialogs.

#include <cstdint>

#include "common/core/any.hpp"
#include "editor/dialogs/editor_dialog.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;
class PRODUCTION_QUEUE_DIALOG;
class RESEARCH_DIALOG;

class COUNTRY_DATA_DIALOG : public EDITOR_DIALOG {
 public:
  EDITOR_DIALOG& cost_dialog();
  EDITOR_DIALOG& delay_dialog();
  EDITOR_DIALOG& diplomacy_dialog();
  RESEARCH_DIALOG& research_dialog();
  EDITOR_DIALOG& combat_target_dialog();
  PRODUCTION_QUEUE_DIALOG& production_queue_dialog();

  // What the sub-dialogs read of this dialog: the main window (the source
  // of texts, settings and prototypes), the campaign being edited, the
  // country shown and the row selected in its country list.
  COMPOSITE_EDITOR_WINDOW& parent_window() const;
  const ref<CAMPAIGN>& campaign() const { return campaign_; }
  void set_campaign(const ref<CAMPAIGN>& campaign) { campaign_ = campaign; }
  std::int32_t current_country() const { return current_country_; }
  void set_current_country(std::int32_t id) { current_country_ = id; }
  std::int32_t country_list_selection() const { return country_list_selection_; }
  void set_country_list_selection(std::int32_t row) { country_list_selection_ = row; }

 private:
  ref<CAMPAIGN> campaign_;
  std::int32_t current_country_ = 1;
  std::int32_t country_list_selection_ = 0;
};

}  // namespace qv7::editor
