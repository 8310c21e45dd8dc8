// The map drawing on the headless host: a full recompose of the view at
// 1600 x 1200 on the large generated campaign (128 x 64 tiles, 1,000 units)
// with fog, national colours, borders, grid, units and all their markers
// on; and the war map of a 120 x 60 campaign.

#include <benchmark/benchmark.h>

#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "tests/game/map_drawing_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace {

using namespace qv7;

ref<CAMPAIGN> large_with_fog() {
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  test::give_pictures(*campaign);
  auto& fog = *campaign->fog_of_war_map();
  for (std::int32_t y = 0; y < fog.height(); ++y)
    for (std::int32_t x = 0; x < fog.width(); ++x) fog.put_at(1 + (x * 7 + y * 3) % 3, x, y);
  return campaign;
}

void switch_everything_on(test::MAP_DRAWING& drawing) {
  drawing.options().set_fog_of_war(true);
  drawing.options().set_weather(true);
  test::MAP_TEST_WINDOW& window = drawing.window();
  window.national_colors = true;
  window.grid = true;
  window.borders = true;
  window.unit_strength_values = true;
  window.resource_strength_values = true;
  window.research_values = true;
  window.hq_attachment_highlights = true;
  window.intercept_range_highlights = true;
  window.escort_range_highlights = true;
}

void BM_MapRecompose1600x1200(benchmark::State& state) {
  test::MAP_DRAWING drawing(large_with_fog(), 1600, 1200);
  switch_everything_on(drawing);
  drawing.window().set_offsets(40, 20);
  for (auto _ : state) {
    drawing.window().draw_map_layers_on_map_surface();
    drawing.window().draw_map_to_screen();
  }
}
BENCHMARK(BM_MapRecompose1600x1200)->Unit(benchmark::kMillisecond);

void BM_WarMap120x60(benchmark::State& state) {
  test::CampaignBuilder builder(120, 60);
  builder.land(20, 5, 110, 55, 5);
  builder.land(60, 5, 110, 30, 2);
  test::give_pictures(*builder.campaign());
  test::MAP_DRAWING drawing(builder.campaign(), 1024, 768);
  switch_everything_on(drawing);
  for (auto _ : state) drawing.window().draw_war_map_to_buffer();
}
BENCHMARK(BM_WarMap120x60)->Unit(benchmark::kMillisecond);

}  // namespace
