#include "tools/art/face_catalogue.hpp"

#include <utility>

namespace qv7::art {

namespace {

// Button cells: 219 x 40 ("menu_buttons") and 100 x 36 ("small_menu_buttons").
constexpr int bw = 219, bh = 40, sw = 100, sh = 36;

FaceButton big(int x, int y, const std::string& caption) { return {x, y, bw, bh, caption}; }
FaceButton small(int x, int y, const std::string& caption) { return {x, y, sw, sh, caption}; }

// Message faces: title at 20-40, lines at 55-101, buttons at 123-159 centred.
FaceSpec ok_message(const std::string& file, int w) {
  return {file, w, 176, "", {small(w / 2 - 50, 123, "OK")}, {}, {}};
}
FaceSpec yes_no_message(const std::string& file, int w) {
  return {file, w, 176, "", {small(w / 2 - 110, 123, "Yes"), small(w / 2 + 10, 123, "No")}, {}, {}};
}

// Three big buttons side by side at the face's bottom (centre -343, -109, +124).
std::vector<FaceButton> three_big(int w, int top, const std::string& a, const std::string& b, const std::string& c) {
  return {big(w / 2 - 343, top, a), {w / 2 - 109, top, 218, bh, b}, big(w / 2 + 124, top, c)};
}
std::vector<FaceButton> two_big(int w, int top, const std::string& a, const std::string& b) {
  return {big(w / 2 - 234, top, a), big(w / 2 + 15, top, b)};
}

// Sockets for the six flags of the major powers, 35 x 22 at a pitch.
std::vector<FaceWell> flag_row(int x, int y, int pitch) {
  std::vector<FaceWell> w;
  for (int k = 0; k < 6; ++k) w.push_back({x + pitch * k, y, 35, 22});
  return w;
}

std::vector<FaceWell> joined(std::vector<FaceWell> a, const std::vector<FaceWell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// Every face encloses the rectangles its dialog uses; rectangles given from
// the client centre are taken from the face centre here, those given from the
// face's bottom edge from its height.
std::vector<FaceSpec> face_catalogue() {
  std::vector<FaceSpec> f;
  f.push_back(ok_message("okay_message_dialog_1.bmp", 420));
  f.push_back(ok_message("okay_message_dialog_2.bmp", 480));
  f.push_back(ok_message("okay_message_dialog_3.bmp", 780));  // lines of 65 characters and more
  f.push_back(yes_no_message("yes_no_message_dialog_1.bmp", 420));
  f.push_back(yes_no_message("yes_no_message_dialog_2.bmp", 480));
  f.push_back(yes_no_message("yes_no_message_dialog_3.bmp", 780));
  // Password question, drawn 10 left of and 20 above its layout origin:
  // title at 21-41, the password line at 70-90 from x 85, buttons at 125-161.
  f.push_back({"okay_cancel_message_dialog.bmp", 440, 176, "",
               {small(220 - 110, 125, "OK"), small(230, 125, "Cancel")}, {{83, 68, 334, 24}}, {}});

  // Advanced: display switches at y 103-178, rule switches at 271 and 296.
  f.push_back({"advanced_dialog.bmp", 600, 460, "Advanced Options", two_big(600, 460 - 85, "Close", "Scripts"), {}, {}, false,
               {{20, 84, 560, 128, "Display"}, {20, 252, 560, 76, "Rules"}}});
  // The arrow pairs stand at y 271 (x 53 and 330; a network game has one
  // pair, at x 163), their values to their right: captions above them.
  f.push_back({"choose_side_dialog.bmp", 520, 340, "Choose Side", {small(90, 152, "Axis"), small(313, 152, "Allied")}, {},
               {{126, 256, "Difficulty"}, {366, 256, "Experience Bonus"}}});
  f.push_back({"network_choose_side_dialog.bmp", 520, 340, "Choose Side",
               {small(90, 152, "Axis"), small(313, 152, "Allied")}, {}, {{236, 256, "Time per Turn"}}});
  {
    const int w = 1024, h = 768;
    f.push_back({"convoy_map_dialog.bmp", w, h, "", {big(w / 2 + 145, h - 107, "Return")}, {{10, 10, 1002, 584}}, {}});
    // The three buttons are stacked 7 pixels apart: captions beside them,
    // since above each one they would lie under the button before.
    std::vector<FaceButton> war_map_buttons = {big(w / 2 + 140, h - 154, "Declare War"),
                                               big(w / 2 + 140, h - 107, "Activations"), big(w / 2 + 140, h - 60, "Close")};
    for (FaceButton& b : war_map_buttons) b.caption_right = true;
    f.push_back({"war_map_dialog.bmp", w, h, "", war_map_buttons, {{10, 10, 1002, 584}}, {}});
    f.push_back({"map_dialog.bmp", w, h, "", three_big(w, h - 107, "War Map", "Convoy Routes", "Close"), {{10, 10, 1002, 584}}, {}});
  }
  f.push_back({"diplomacy_dialog.bmp", 600, 760, "Diplomacy", {{300 - 109, 760 - 65, 218, bh, "OK"}}, {{27, 141, 175, 510}}, {}});
  // Reinforcement: buttons at the right edge, 71 and 5 px above the arrow line A;
  // the loss, cost and production point lines below the arrows end 86 px
  // under the arrow pair, which ends near 175. The unit's line runs 300 px
  // from 112 px right of the left edge: the buttons stand right of it.
  constexpr int reinforce_w = 560;
  f.push_back({"elite_reinforcements_dialog.bmp", reinforce_w, 280, "Elite Reinforcements",
               {small(reinforce_w - 117, 136 - 71, "Reinforce"), small(reinforce_w - 117, 136 - 5, "Cancel")}, {}, {}});
  f.push_back({"reinforce_unit_dialog.bmp", reinforce_w, 280, "Reinforce Unit",
               {small(reinforce_w - 120, 139 - 71, "Reinforce"), small(reinforce_w - 120, 139 - 5, "Cancel")}, {}, {}});
  // The buttons stand 120 px from the right edge, the rotation arrows and
  // their caption 222 px from the left: wide enough to keep them apart.
  f.push_back({"fortify_dialog.bmp", 440, 214, "Fortify", {small(320, 85, "Fortify"), small(320, 154, "Cancel")}, {}, {}});
  f.push_back({"honours_dialog.bmp", 440, 440, "Honours", {small(220 - 50, 440 - 58, "Return")}, {}, {}});
  f.push_back({"losses_dialog.bmp", 900, 330, "Losses", {small(450 - 50, 330 - 61, "Return")}, {{31, 77, 839, 181}}, {}});
  {
    FaceSpec m{"multiplayer_dialog.bmp", 560, 470, "Multiplayer", {}, {}, {}};
    const int tops[5] = {110, 184, 259, 332, 405};
    const char* names[5] = {"Hot Seat", "E-mail", "Host Network", "Join Network", "Cancel"};
    for (int i = 0; i < 5; ++i) m.buttons.push_back({144, tops[i], bw, bh, names[i], true});
    f.push_back(m);
  }
  f.push_back({"network_server_dialog.bmp", 460, 276, "", {small(230 - 50, 222, "Cancel")}, {{20, 92, 420, 26}}, {}});
  f.push_back({"network_client_dialog.bmp", 460, 276, "", {small(230 - 110, 222, "Connect"), small(230 + 10, 222, "Cancel")}, {}, {}});
  f.push_back({"new_units_dialog.bmp", 460, 500, "New Units", {small(230 - 110, 500 - 58, "Place"), small(230 + 10, 500 - 58, "Close")}, {}, {}});
  // Options: switch rows at y 103 and 192, style choosers from y 277.
  const std::vector<FaceFrame> option_groups = {{10, 82, 900, 66, "Display"}, {10, 171, 900, 66, "Game"}, {10, 258, 900, 118, "Styles"}};
  f.push_back({"options_dialog_1.bmp", 920, 500, "Options", two_big(920, 500 - 88, "Start", "Advanced"), {}, {}, false, option_groups});
  f.push_back({"options_dialog_2.bmp", 920, 500, "Options", three_big(920, 500 - 88, "OK", "Advanced", "Settings"), {}, {}, false,
               option_groups});
  f.push_back({"production_dialog.bmp", 900, 700, "Production", {small(450 - 50, 700 - 58, "OK")},
               joined(flag_row(26, 70, 54), {{128, 108, 701, 517}}), {}});
  f.push_back({"properties_dialog_1.bmp", 860, 390, "Properties",
               {small(430 - 110, 390 - 58, "Close"), small(430 + 10, 390 - 58, "Honours")}, {}, {}});
  f.push_back({"properties_dialog_2.bmp", 860, 390, "Properties", {small(430 - 50, 390 - 58, "Close")}, {}, {}});
  // The research lines at the lower left reach up to the buttons' row:
  // their captions go under them. The level lines' box ends 269 below the
  // middle and the buttons start 68 above the bottom edge, so the face is
  // tall enough for the box to stay clear of the Production button.
  std::vector<FaceButton> purchase_buttons = three_big(920, 690 - 68, "Purchase", "Production", "Close");
  for (FaceButton& b : purchase_buttons) b.caption_below = true;
  f.push_back({"purchase_unit_dialog.bmp", 920, 690, "Purchase Units", purchase_buttons,
               {{460 - 420, 345 - 224, 175, 307},
                {460 - 223, 345 - 224, 175, 222},
                // The unit's values and the available MPP line are black
                // with a silver shadow: a light well from the MPP line down.
                {460 + 208, 345 - 302, 237, 404, true}},
               {}});
  f.push_back({"rename_dialog.bmp", 360, 170, "Rename", {small(180 - 110, 170 - 58, "Rename"), small(180 + 10, 170 - 58, "Cancel")},
               {{18, 58, 324, 21}}, {}});
  // The graph areas are plain wells: the dialog finds graph parts under the
  // mouse by their colours, which the face must not use there. The strength
  // graphs write black on them (titles, scale from its top "50", legend):
  // their well is light, reaches up over the titles and right to the ends
  // of the scale lines.
  f.push_back({"reports_dialog.bmp", 820, 560, "Reports", two_big(820, 560 - 88, "Close", "Losses"),
               joined(flag_row(22, 97, 54), {{16, 125, 315, 323}, {370, 101, 434, 353, true}}), {}});
  f.push_back({"research_dialog.bmp", 760, 570, "Research", two_big(760, 570 - 76, "OK", "Research Table"),
               joined(flag_row(26, 72, 54), {{40, 134, 326, 8 * 32 + 4}, {413, 134, 326, 9 * 32 + 4}}), {}});
  // 17 rows of 28 pixels from 115, then the button 66 above the bottom edge.
  f.push_back({"research_table_dialog.bmp", 660, 700, "Research Table", {small(330 - 50, 700 - 66, "OK")}, flag_row(257, 79, 65), {}});
  f.push_back({"saved_game_dialog_1.bmp", 900, 500, "Save Turn for E-mail", two_big(900, 500 - 88, "Save", "Delete"),
               {{28, 73, 813, 281}, {148, 372, 693, 19}}, {}});
  f.push_back({"saved_game_dialog_2.bmp", 900, 500, "Load Game", three_big(900, 500 - 88, "Load", "Delete", "Cancel"),
               {{28, 73, 813, 281}, {148, 372, 693, 19}}, {}});
  f.push_back({"saved_game_dialog_3.bmp", 900, 500, "Save Game", three_big(900, 500 - 88, "Save", "Delete", "Cancel"),
               {{28, 73, 813, 281}, {148, 372, 693, 19}}, {}});
  f.push_back({"script_dialog.bmp", 860, 490, "Scripts", {{430 - 109, 490 - 80, 218, bh, "Close"}},
               {{25, 73, 158, 321}, {231, 73, 565, 321}}, {}});
  // The information lines are right-aligned up to x 975: the well ends past
  // them. Its three lines reach down to the buttons' row, so the captions go
  // under the buttons.
  std::vector<FaceButton> campaign_buttons = two_big(1000, 520 - 88, "OK", "Cancel");
  for (FaceButton& b : campaign_buttons) b.caption_below = true;
  f.push_back({"select_campaign_dialog.bmp", 1000, 520, "Select Campaign", campaign_buttons,
               {{22, 73, 920, 281}, {27, 374, 962, 45}}, {}});
  // Settings: video modes at y 86-213, tool tips switch at 280, sound at 375.
  f.push_back({"settings_dialog.bmp", 440, 540, "Settings", {{220 - 109, 540 - 87, 218, bh, "Close"}}, {}, {}, false,
               {{16, 66, 408, 160, "Video Mode"}, {16, 262, 408, 56, "Tool Tips"}, {16, 357, 408, 48, "Sound"}}});
  // The messages are black with a grey outline: a light ground keeps them readable.
  f.push_back({"splash_message_dialog.bmp", 640, 200, "", {}, {{25, 26, 35, 22}, {640 - 60, 26, 35, 22}}, {}, false, {},
               true});
  // The first entry's flags stand at the top's lower edge: the heading band
  // ends 10 pixels above it, on the paper the rows stand on.
  const std::pair<const char*, const char*> summary_tops[] = {{"splash_summary_dialog_top.bmp", "Turn Summary"},
                                                              {"splash_summary_dialog_top_alt_1.bmp", "Losses"},
                                                              {"splash_summary_dialog_top_alt_2.bmp", "Activity"},
                                                              {"splash_summary_dialog_top_alt_3.bmp", "Research"},
                                                              {"splash_summary_dialog_top_alt_4.bmp", "Convoys"}};
  for (const auto& [file, title] : summary_tops) f.push_back({file, 640, 64, title, {}, {}, {}, false, {}, false, 10});
  // Middle rows as high as a flag, so that a summary of 14 entries (27 rows)
  // fits on a 768-pixel screen; the spacer rows between entries stay plain.
  f.push_back({"splash_summary_dialog_middle.bmp", 640, 22, "", {}, {}, {}, true});
  // A summary stays up for its time unless clicked: the foot says so.
  f.push_back({"splash_summary_dialog_bottom.bmp", 640, 24, "", {}, {}, {{320, 10, "Click to close"}}, true});
  f.push_back({"splash_summary_dialog_spacer.bmp", 640, 4, "", {}, {}, {}, true});
  // The property grid reaches 412 right of the centre; the money lines end
  // 323 below the top.
  f.push_back({"upgrade_dialog.bmp", 860, 400, "Upgrade", {small(430 - 105, 400 - 58, "Upgrade"), small(430 + 5, 400 - 58, "Cancel")}, {}, {}});
  return f;
}

}  // namespace qv7::art
