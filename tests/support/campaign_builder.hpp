#pragma once
// Campaigns made in code, for tests of the rules on small hand-made maps and
// for benchmarks on large generated ones.
//
//   CampaignBuilder b(8, 6);              // all sea, 45 neutral countries
//   b.land(0, 0, 5, 5, 5);                // a block of German land
//   b.side(5, 1);                         // Germany joins the Axis
//   b.resource(2, 2, 3, 10);              // a city of strength 10
//   UNIT& corps = b.unit(2, 3, 1, 5);     // a German corps
//   ref<CAMPAIGN> c = b.campaign();
//
// Every layer has the map's size, every list and table exists (empty, or
// with a new campaign's defaults, made as the campaign builder makes a new
// campaign), so the result passes the store's checks and survives a store
// round trip.

#include <cstdint>

#include "common/core/any.hpp"
#include "common/fwd.hpp"

namespace qv7 {
class CAMPAIGN;
class COUNTRY;
class TILE;
class TERRAIN;
class RESOURCE;
class UNIT;
}  // namespace qv7

namespace qv7::test {

class CampaignBuilder {
 public:
  // A width x height map of sea (water tiles of country 0, controlled by
  // nobody), countries 1 to 45 under their own ids (neutral, not activated,
  // parents 0), every other layer empty, dated 1 September 1939 to
  // 8 May 1945, the Axis to move first.
  CampaignBuilder(std::int32_t width, std::int32_t height);

  // Tiles. land makes the tile a land tile owned and controlled by the
  // country (the rectangle form includes both corners); sea makes it water
  // of country 0.
  CampaignBuilder& land(std::int32_t x, std::int32_t y, std::int32_t country_id);
  CampaignBuilder& land(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t country_id);
  CampaignBuilder& sea(std::int32_t x, std::int32_t y);
  TILE& tile(std::int32_t x, std::int32_t y);

  // Countries. side puts a country on a side (0 neutral, 1 Axis, 2 Allies)
  // with the given activation; a minor country on a side takes parent_id,
  // a major power itself unless another is given.
  COUNTRY& country(std::int32_t id);
  CampaignBuilder& side(std::int32_t country_id, std::int32_t alignment, std::int32_t activation = 100,
                        std::int32_t parent_id = 0);

  // Map objects. resource puts a resource of the kind (0 port .. 6 fortress;
  // 5 and 6 are FORTIFICATION) on the resource layer; terrain a feature of
  // the kind (1 forest .. 4 depression) on the terrain layer; river a river
  // along the given edges on the river layer.
  RESOURCE& resource(std::int32_t x, std::int32_t y, std::int32_t resource_id, std::int32_t strength = 10);
  TERRAIN& terrain(std::int32_t x, std::int32_t y, std::int32_t terrain_id);
  TERRAIN& river(std::int32_t x, std::int32_t y, std::int32_t edge_id);

  // A unit of the type (0 HQ .. 15 amphibious transport) of the class the
  // type is made of (HQ, LAND_UNIT, ENGINEERS, PARATROOPS, AIR_FLEET, UNIT,
  // CARRIER, SUB, TRANSPORT), belonging to and commanded by the country,
  // with the strength, full supply and its country's research levels.
  UNIT& unit(std::int32_t x, std::int32_t y, std::int32_t unit_id, std::int32_t country_id,
             std::int32_t strength = 10);

  const ref<CAMPAIGN>& campaign() const { return campaign_; }

  // The benchmark campaign: 128 x 64 tiles of land and sea owned by all 45
  // countries, rivers, terrain, about 600 resources and 1,000 units of every
  // type, the same for the same seed.
  static ref<CAMPAIGN> large(std::uint32_t seed = 1);
  // The same kind of campaign on a map of any size (9 columns and 5 rows of
  // countries need at least 9 x 5 tiles), with resources, terrain and
  // rivers in the large campaign's proportion to the area.
  static ref<CAMPAIGN> generated(std::int32_t width, std::int32_t height, std::int32_t unit_count,
                                 std::uint32_t seed = 1);

 private:
  ref<CAMPAIGN> campaign_;
};

}  // namespace qv7::test
