#include "tools/art/face_catalogue.hpp"

namespace qv7::art {

namespace {

// A message face: heading band at 20-40, text lines 55-101, buttons at
// 123-159 centred on the face (one OK button, or a pair 20 px apart).
FaceSpec message(const std::string& file, int w, const std::string& left, const std::string& right) {
  FaceSpec f{file, w, 180, "", {}, {}};
  int c = w / 2;
  if (right.empty()) {
    f.labels.push_back({c - 80, 141, left});
  } else {
    f.labels.push_back({c - 140, 141, left});
    f.labels.push_back({c + 140, 141, right});
  }
  return f;
}

}  // namespace

std::vector<FaceSpec> face_catalogue() {
  std::vector<FaceSpec> faces;
  faces.push_back(message("okay_message_dialog_1.bmp", 420, "OK", ""));
  faces.push_back(message("okay_message_dialog_2.bmp", 480, "OK", ""));
  faces.push_back(message("okay_message_dialog_3.bmp", 660, "OK", ""));
  faces.push_back(message("yes_no_message_dialog_1.bmp", 420, "Yes", "No"));
  faces.push_back(message("yes_no_message_dialog_2.bmp", 480, "Yes", "No"));
  faces.push_back(message("yes_no_message_dialog_3.bmp", 660, "Yes", "No"));
  faces.push_back(message("okay_cancel_message_dialog.bmp", 480, "OK", "Cancel"));

  faces.push_back({"advanced_dialog.bmp", 520, 300, "Advanced Options", {}, {}});
  faces.push_back({"choose_side_dialog.bmp", 520, 320, "Choose Side", {}, {}});
  faces.push_back({"network_choose_side_dialog.bmp", 520, 320, "Choose Side", {}, {}});
  faces.push_back({"convoy_map_dialog.bmp", 1024, 768, "Convoy Routes", {}, {{11, 48, 1002, 584}}});
  faces.push_back({"map_dialog.bmp", 1024, 768, "Map", {}, {{11, 48, 1002, 584}}});
  faces.push_back({"war_map_dialog.bmp", 1024, 768, "War Map", {}, {{11, 48, 1002, 584}}});
  faces.push_back({"diplomacy_dialog.bmp", 820, 690, "Diplomacy", {}, {}});
  faces.push_back({"elite_reinforcements_dialog.bmp", 320, 220, "Elite Reinforcements", {}, {}});
  faces.push_back({"reinforce_unit_dialog.bmp", 320, 220, "Reinforce Unit", {}, {}});
  faces.push_back({"fortify_dialog.bmp", 380, 280, "Fortify", {}, {}});
  faces.push_back({"honours_dialog.bmp", 440, 420, "Honours", {}, {}});
  faces.push_back({"losses_dialog.bmp", 900, 330, "Losses", {}, {{31, 77, 840, 182}}});
  faces.push_back({"multiplayer_dialog.bmp", 520, 380, "Multiplayer", {}, {}});
  faces.push_back({"network_server_dialog.bmp", 520, 380, "Host a Network Game", {}, {}});
  faces.push_back({"network_client_dialog.bmp", 520, 380, "Join a Network Game", {}, {}});
  faces.push_back({"new_units_dialog.bmp", 460, 470, "New Units", {}, {}});
  faces.push_back({"options_dialog_1.bmp", 720, 330, "Options", {}, {}});
  faces.push_back({"options_dialog_2.bmp", 720, 330, "Options", {}, {}});
  faces.push_back({"production_dialog.bmp", 860, 660, "Production", {}, {{10, 60, 701, 517}}});
  faces.push_back({"properties_dialog_1.bmp", 860, 340, "Unit Properties", {}, {}});
  faces.push_back({"properties_dialog_2.bmp", 860, 340, "Properties", {}, {}});
  faces.push_back({"purchase_unit_dialog.bmp", 900, 620, "Purchase Units", {}, {}});
  faces.push_back({"rename_dialog.bmp", 360, 250, "Rename", {}, {{16, 56, 328, 24}}});
  faces.push_back({"reports_dialog.bmp", 820, 500, "Reports", {}, {}});
  faces.push_back({"research_dialog.bmp", 760, 500, "Research", {}, {}});
  faces.push_back({"research_table_dialog.bmp", 320, 180, "Research Table", {}, {}});
  faces.push_back({"saved_game_dialog_1.bmp", 620, 520, "Save Turn for E-mail", {}, {}});
  faces.push_back({"saved_game_dialog_2.bmp", 620, 520, "Load Game", {}, {}});
  faces.push_back({"saved_game_dialog_3.bmp", 620, 520, "Save Game", {}, {}});
  faces.push_back({"script_dialog.bmp", 620, 480, "Scripts", {}, {}});
  faces.push_back({"select_campaign_dialog.bmp", 1000, 520, "Select Campaign", {}, {}});
  faces.push_back({"settings_dialog.bmp", 400, 420, "Settings", {}, {}});
  faces.push_back({"splash_message_dialog.bmp", 640, 220, "", {}, {}});
  faces.push_back({"splash_summary_dialog_top.bmp", 640, 80, "Turn Summary", {}, {}});
  faces.push_back({"splash_summary_dialog_top_alt_1.bmp", 640, 80, "Losses", {}, {}});
  faces.push_back({"splash_summary_dialog_top_alt_2.bmp", 640, 80, "Activity", {}, {}});
  faces.push_back({"splash_summary_dialog_top_alt_3.bmp", 640, 80, "Research", {}, {}});
  faces.push_back({"splash_summary_dialog_top_alt_4.bmp", 640, 80, "Convoys", {}, {}});
  faces.push_back({"splash_summary_dialog_middle.bmp", 640, 24, "", {}, {}, true});
  faces.push_back({"splash_summary_dialog_bottom.bmp", 640, 40, "", {}, {}, true});
  faces.push_back({"splash_summary_dialog_spacer.bmp", 640, 8, "", {}, {}, true});
  faces.push_back({"upgrade_dialog.bmp", 600, 420, "Upgrade Unit", {}, {}});
  return faces;
}

}  // namespace qv7::art
