#include "common/store/object_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <typeindex>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {
namespace {

// A storable node with every kind of attribute the model uses: references
// (shared, Void, polymorphic), a list of references, text, numbers, a switch.
class TEST_NODE : public ANY {
 public:
  ref<ANY> left;
  ref<ANY> right;
  ref<DATE> when;
  std::vector<ref<ANY>> children;
  std::string text;
  std::int32_t value = 0;
  float real = 0.0f;
  bool flag = false;

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t) {
    archive(cereal::base_class<ANY>(this), left, right, when, children, text, value, real, flag);
  }
};

// A storable class that the store does not know: storing it fails.
class UNREGISTERED_NODE : public ANY {
 public:
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t) {
    archive(cereal::base_class<ANY>(this));
  }
};

// A storable class with every kind of attribute the stored classes have.
class FORM_NODE : public ANY {
 public:
  ref<ANY> other_class;
  ref<FORM_NODE> own_class;
  ref<ANY> back_reference;
  ref<ANY> void_reference;
  ref<ARRAY<std::int32_t>> numbers;
  std::optional<std::string> named;
  std::optional<std::string> unnamed;
  std::vector<std::int32_t> values;
  std::vector<bool> switches;
  std::vector<ref<ANY>> list;
  std::string text;
  double wide = 0;
  float real = 0;
  std::int64_t large = 0;
  std::uint8_t byte = 0;
  bool flag = false;

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t) {
    archive(cereal::base_class<ANY>(this), other_class, own_class, back_reference, void_reference, numbers, named,
            unnamed, values, switches, list, text, wide, real, large, byte, flag);
  }
};

}  // namespace
}  // namespace qv7

CEREAL_REGISTER_TYPE_WITH_NAME(qv7::TEST_NODE, "TEST_NODE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::FORM_NODE, "FORM_NODE")

namespace qv7 {
namespace {

ref<DATE> date(std::int32_t y, std::int32_t m, std::int32_t d) {
  auto result = std::make_shared<DATE>();
  result->make(y, m, d);
  return result;
}

// A small graph with sharing, Void references, a map of references, text of
// every byte value and a nested list.
ref<TEST_NODE> sample_graph() {
  auto root = std::make_shared<TEST_NODE>();
  auto shared = date(1939, 9, 1);
  auto map = std::make_shared<MAP<ref<ANY>>>();
  map->make(3, 2);
  map->put_at(shared, 0, 0);
  map->put_at(shared, 2, 1);
  auto child = std::make_shared<TEST_NODE>();
  child->left = shared;
  child->text = "child";
  child->value = -7;
  child->real = 0.1f;
  child->flag = true;
  for (int c = 0; c < 256; ++c) root->text.push_back(static_cast<char>(c));
  root->left = map;
  root->right = shared;
  root->children = {child, nullptr, child, date(1945, 5, 8)};
  root->value = 2147483647;
  root->when = shared;
  child->when = std::static_pointer_cast<DATE>(root->children[3]);
  return root;
}

// Uses every reference of a retrieved graph as what it claims to be (the
// sanitizers catch an object read as another class) and stores it again.
void walk(const ref<ANY>& object, int depth = 0) {
  if (depth > 200) return;
  if (auto node = std::dynamic_pointer_cast<TEST_NODE>(object)) {
    if (node->when) { EXPECT_TRUE(DATE::is_valid(node->when->year(), node->when->month(), node->when->day())); }
    walk(node->left, depth + 1);
    walk(node->right, depth + 1);
    for (const auto& child : node->children) walk(child, depth + 1);
  }
  if (depth == 0) { EXPECT_NO_THROW(store_bytes(object)); }
}

TEST(ObjectStore, RoundTripKeepsValuesSharingAndVoid) {
  auto back = std::dynamic_pointer_cast<TEST_NODE>(retrieve_bytes(store_bytes(sample_graph())));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->text.size(), 256u);
  for (int c = 0; c < 256; ++c) EXPECT_EQ(static_cast<unsigned char>(back->text[c]), c);
  auto map = std::dynamic_pointer_cast<MAP<ref<ANY>>>(back->left);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->width(), 3);
  EXPECT_EQ(map->item_at(0, 0), back->right);
  EXPECT_EQ(map->item_at(2, 1), back->right);
  EXPECT_FALSE(map->item_at(1, 0));
  ASSERT_EQ(back->children.size(), 4u);
  EXPECT_EQ(back->children[0], back->children[2]);
  EXPECT_FALSE(back->children[1]);
  auto child = std::dynamic_pointer_cast<TEST_NODE>(back->children[0]);
  ASSERT_TRUE(child);
  EXPECT_EQ(child->left, back->right);
  EXPECT_EQ(child->real, 0.1f);
  EXPECT_TRUE(child->flag);
  EXPECT_EQ(std::dynamic_pointer_cast<DATE>(back->children[3])->year(), 1945);
  EXPECT_EQ(back->value, 2147483647);
}

// Two nodes, a shared date met first through a base reference and then
// through its own class, Void, a map of references, and a list holding the
// inner node again.
ref<FORM_NODE> form_graph() {
  auto date = std::make_shared<DATE>();
  date->make(1939, 9, 1);
  auto numbers = std::make_shared<ARRAY<std::int32_t>>();
  numbers->make(1, 3);
  numbers->put(-1, 1);
  numbers->put(65536, 3);
  auto map = std::make_shared<MAP<ref<ANY>>>();
  map->make(2, 2);
  map->put_at(date, 1, 1);
  auto inner = std::make_shared<FORM_NODE>();
  inner->other_class = date;
  inner->named = "Army Group";
  inner->text = "inner";
  auto root = std::make_shared<FORM_NODE>();
  root->other_class = map;
  root->own_class = inner;
  root->back_reference = date;
  root->numbers = numbers;
  root->unnamed = std::nullopt;
  root->named = "";
  root->values = {7, -2147483647 - 1, 0};
  root->switches = {true, false, true};
  root->list = {inner, nullptr, date, std::make_shared<ANY>()};
  root->text = std::string("text\0with a zero", 16);
  root->wide = 0.1;
  root->real = -2.5f;
  root->large = -5000000000;
  root->byte = 200;
  root->flag = true;
  return root;
}

// The stored form stays the one files and peers already hold: these are the
// bytes cereal's portable binary archive wrote for the graph.
TEST(ObjectStore, StoredFormIsThePortableBinaryArchivesForm) {
  const std::string expected_hex =
      "515637530102000000010000800900000000000000464f524d5f4e4f44450100008000000000000000000200008008000000"
      "000000004d41505b414e595d0200008000000000040000000000000000000000000000000000000003000080040000000000"
      "0000444154450300008000000000930700000900000001000000000100000004000000020000000200000000000040040000"
      "80030000000300000000000000000000000000000000000000000a0000000000000041726d792047726f7570010000000000"
      "000000000000000000000000000000000000000500000000000000696e6e6572000000000000000000000000000000000000"
      "000000000300000003000000000000000000004005000080000000000300000000000000ffffffff00000000000001000100"
      "0000030000000000000000000000000103000000000000000700000000000080000000000300000000000000010001040000"
      "0000000000010000000400000000000000030000000300000000000040060000801000000000000000746578740077697468"
      "2061207a65726f9a9999999999b93f000020c0000efad5feffffffc801";
  const std::string bytes = store_bytes(form_graph());
  std::string hex;
  for (const unsigned char byte : bytes) {
    hex.push_back("0123456789abcdef"[byte >> 4]);
    hex.push_back("0123456789abcdef"[byte & 15]);
  }
  EXPECT_EQ(hex, expected_hex);
  EXPECT_TRUE(deep_equal(retrieve_bytes(bytes), form_graph()));
}

TEST(ObjectStore, VoidRootRoundTrips) { EXPECT_FALSE(retrieve_bytes(store_bytes(nullptr))); }

// Replaces the 8-byte little-endian count that starts back bytes before
// the first occurrence of marker.
std::string with_count_before(std::string bytes, const std::string& marker, std::size_t back, std::uint64_t count) {
  const auto at = bytes.find(marker);
  EXPECT_NE(at, std::string::npos);
  for (std::size_t i = 0; i < 8; ++i) bytes[at - back + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
  return bytes;
}

TEST(ObjectStore, ForeignDamagedAndHostileInputReadsAsVoid) {
  auto node = std::make_shared<TEST_NODE>();
  node->text = "MARKER";
  node->value = 0x01020304;
  const std::string good = store_bytes(node);
  ASSERT_TRUE(retrieve_bytes(good));
  // The switch is the last byte; the format number follows the magic and
  // the archive's byte order mark.
  std::string bad_flag = good;
  bad_flag.back() = 2;
  std::string other_format = good;
  other_format[5] ^= 3;
  std::string unknown_class = good;
  unknown_class.replace(unknown_class.find("TEST_NODE"), 9, "TEST_NODF");
  std::string wrong_magic = good;
  wrong_magic[0] = 'X';
  std::string big_endian = good;
  big_endian[4] = 0;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "not a stored object at all"},
      {"magic alone", "QV7S"},
      {"wrong magic", wrong_magic},
      {"other format", other_format},
      {"numbers of the other byte order", big_endian},
      {"unknown class", unknown_class},
      {"switch neither 0 nor 1", bad_flag},
      {"bytes after the object", good + "x"},
      // The list's count, the text's length and the text are stored in a row.
      {"text longer than the input", with_count_before(good, "MARKER", 8, 7 + 4 + 4 + 1 + 1)},
      {"absurd text length", with_count_before(good, "MARKER", 8, 0xFFFFFFFFFFFFull)},
      {"absurd list count", with_count_before(good, "MARKER", 16, 0x7FFFFFFFFFFFFFFFull)},
      {"list longer than the input", with_count_before(good, "MARKER", 16, 4)},
  };
  for (const auto& c : cases) EXPECT_FALSE(retrieve_bytes(c.bytes)) << c.what;
  for (std::size_t cut = 0; cut < good.size(); ++cut) EXPECT_FALSE(retrieve_bytes(good.substr(0, cut))) << cut;
}

TEST(ObjectStore, CyclesAndDeepNestingReadAsVoid) {
  auto node = std::make_shared<TEST_NODE>();
  node->left = node;
  const std::string cyclic = store_bytes(node);
  node->left = nullptr;  // lets the node go
  EXPECT_FALSE(retrieve_bytes(cyclic));

  auto chain = [](int length) {
    auto head = std::make_shared<TEST_NODE>();
    for (int i = 1; i < length; ++i) {
      auto next = std::make_shared<TEST_NODE>();
      next->left = head;
      head = next;
    }
    return head;
  };
  EXPECT_TRUE(retrieve_bytes(store_bytes(chain(100))));
  EXPECT_FALSE(retrieve_bytes(store_bytes(chain(1000))));
}

// Every 32-bit field set to the small values that name objects and classes:
// back references then name objects of other classes, objects not yet read,
// Void, and new objects out of order.
TEST(ObjectStore, ForgedIdentifiersReadAsVoidOrSound) {
  const std::string good = store_bytes(sample_graph());
  for (std::size_t at = 5; at + 4 <= good.size(); ++at) {
    for (std::uint32_t value : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 0x80000001u, 0x80000002u, 0x80000004u, 0x40000000u}) {
      std::string bytes = good;
      for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
      if (auto back = retrieve_bytes(bytes)) walk(back);
    }
  }
}

// Seeded random damage: flipped, overwritten, inserted and removed bytes and
// cuts. Every result is Void or a graph that can be walked (stored again).
TEST(ObjectStore, RandomDamageReadsAsVoidOrSound) {
  const std::string good = store_bytes(sample_graph());
  std::mt19937 random(20261217);
  int sound = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string bytes = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes && !bytes.empty(); ++c) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 5) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
        case 1: bytes[at] = static_cast<char>(random()); break;
        case 2: bytes.insert(at, 1, static_cast<char>(random())); break;
        case 3: bytes.erase(at, 1); break;
        case 4: bytes.resize(at); break;
      }
    }
    if (auto back = retrieve_bytes(bytes)) {
      ++sound;
      walk(back);
      EXPECT_TRUE(deep_equal(back, deep_twin(back)));
    }
  }
  EXPECT_GT(sound, 0);  // some damage (inside text, numbers) is still a sound graph
}

TEST(ObjectStore, DeepTwinSharesNothingButKeepsInnerSharing) {
  auto original = sample_graph();
  auto twin = deep_twin(original);
  ASSERT_TRUE(twin);
  EXPECT_NE(twin, original);
  EXPECT_NE(twin->right, original->right);
  EXPECT_NE(twin->children[0], original->children[0]);
  EXPECT_EQ(twin->children[0], twin->children[2]);
  EXPECT_EQ(std::static_pointer_cast<TEST_NODE>(twin->children[0])->left, twin->right);
  EXPECT_TRUE(deep_equal(original, twin));

  std::static_pointer_cast<DATE>(twin->right)->day_add(1);
  EXPECT_FALSE(deep_equal(original, twin));
  EXPECT_EQ(std::static_pointer_cast<DATE>(original->right)->day(), 1);
  EXPECT_FALSE(deep_twin(ref<ANY>()));
}

TEST(ObjectStore, DeepEqualComparesTypeAndStoredForm) {
  auto a = date(1940, 5, 10);
  auto node = std::make_shared<TEST_NODE>();
  auto longer = sample_graph();
  auto shorter = sample_graph();
  shorter->children.pop_back();
  // Same values but different sharing: equal objects, different graphs.
  auto shared = std::make_shared<TEST_NODE>();
  shared->left = shared->right = date(1940, 1, 1);
  auto separate = std::make_shared<TEST_NODE>();
  separate->left = date(1940, 1, 1);
  separate->right = date(1940, 1, 1);
  EXPECT_TRUE(deep_equal(a, date(1940, 5, 10)));
  EXPECT_FALSE(deep_equal(a, date(1940, 5, 11)));
  EXPECT_FALSE(deep_equal(a, node));
  EXPECT_FALSE(deep_equal(a, nullptr));
  EXPECT_TRUE(deep_equal(nullptr, nullptr));
  EXPECT_FALSE(deep_equal(longer, shorter));
  EXPECT_FALSE(deep_equal(shorter, longer));
  EXPECT_FALSE(deep_equal(shared, separate));
  EXPECT_TRUE(deep_equal(longer, sample_graph()));
}

TEST(ObjectStore, CycleCannotBeTwinned) {
  auto node = std::make_shared<TEST_NODE>();
  node->left = node;
  EXPECT_THROW(deep_twin(node), FAILURE);
  node->left = nullptr;
}

// The same class shape twice: on ANY, whose casters the store enters into
// cereal's caster graph itself, and on a plain root, whose casters are
// cereal's own. E has two ways up to A, of different lengths.
struct PLAIN_ROOT {
  virtual ~PLAIN_ROOT() = default;
};
template <class Root>
struct CASTER_SHAPE {
  struct A : Root {};
  struct B : A {};
  struct C : B {};
  struct D : A {};
  struct E : C, D {};
};

// Enters the shape's relations in an order that makes each entry extend the
// paths above and below it, and a later, shorter path replace a longer one;
// returns the length of the path between every two of its classes (0 where
// there is none).
template <class Root>
std::vector<std::size_t> caster_path_lengths() {
  using S = CASTER_SHAPE<Root>;
  using cereal::detail::RegisterPolymorphicCaster;
  RegisterPolymorphicCaster<typename S::B, typename S::C>::bind();
  RegisterPolymorphicCaster<typename S::A, typename S::B>::bind();
  RegisterPolymorphicCaster<typename S::C, typename S::E>::bind();
  RegisterPolymorphicCaster<typename S::A, typename S::D>::bind();
  RegisterPolymorphicCaster<typename S::D, typename S::E>::bind();
  const std::type_index types[] = {typeid(typename S::A), typeid(typename S::B), typeid(typename S::C),
                                   typeid(typename S::D), typeid(typename S::E)};
  std::vector<std::size_t> lengths;
  for (const auto& base : types)
    for (const auto& derived : types) {
      const auto found = cereal::detail::PolymorphicCasters::lookup_if_exists(base, derived);
      lengths.push_back(found.first ? found.second.size() : 0);
    }
  return lengths;
}

TEST(ObjectStore, StoredClassesCastAsCerealsOwnCastersDo) {
  const std::vector<std::size_t> cereals = caster_path_lengths<PLAIN_ROOT>();
  EXPECT_EQ(caster_path_lengths<ANY>(), cereals);
  EXPECT_EQ(cereals[0 * 5 + 4], 2u);  // A to E goes through D
  EXPECT_EQ(cereals[1 * 5 + 4], 2u);  // B to E through C

  using S = CASTER_SHAPE<ANY>;
  S::E e;
  const S::A* through_d = static_cast<const S::D*>(&e);
  EXPECT_EQ(cereal::detail::PolymorphicCasters::downcast<S::E>(through_d, typeid(S::A)), &e);
  auto shared = std::make_shared<S::E>();
  const auto up = cereal::detail::PolymorphicCasters::upcast<S::E>(shared, typeid(S::B));
  EXPECT_EQ(up.get(), static_cast<S::B*>(shared.get()));
}

// Files.

class ObjectStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("qv7_store_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(folder_);
  }
  // The program's form of a file in the folder.
  std::string path(const std::string& name) const {
    std::string result = (folder_ / name).string();
    for (char& c : result)
      if (c == '/') c = '\\';
    return result;
  }
  std::string host(const std::string& name) const { return (folder_ / name).string(); }
  std::string content(const std::string& name) const {
    std::ifstream in(host(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }
  static std::size_t open_files() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
  }

  std::filesystem::path folder_;
};

TEST_F(ObjectStoreFile, StoreReplacesAndRetrieveReadsBack) {
  EXPECT_EQ(store(date(1939, 9, 1), path("game.sav")), store_outcome::stored);
  EXPECT_EQ(store(sample_graph(), path("game.sav")), store_outcome::stored);
  EXPECT_TRUE(deep_equal(retrieve(path("game.sav")), sample_graph()));
  EXPECT_EQ(entries(), 1u);  // no temporary file left
}

TEST_F(ObjectStoreFile, MissingEmptyForeignAndFolderReadAsVoidAndClosed) {
  const std::size_t open_before = open_files();
  std::ofstream(host("empty.cgn")).close();
  std::ofstream(host("text.cgn")) << "a campaign, honestly\n";
  std::filesystem::create_directory(host("folder.cgn"));
  for (const char* name : {"missing.cgn", "empty.cgn", "text.cgn", "folder.cgn"}) EXPECT_FALSE(retrieve(path(name))) << name;
  EXPECT_EQ(open_files(), open_before);
  EXPECT_TRUE(std::filesystem::remove(host("text.cgn")));
}

TEST_F(ObjectStoreFile, ReadOnlyFileIsNotWritten) {
  ASSERT_EQ(store(date(1939, 9, 1), path("locked.sav")), store_outcome::stored);
  const std::string before = content("locked.sav");
  ::chmod(host("locked.sav").c_str(), 0444);
  EXPECT_EQ(store(sample_graph(), path("locked.sav")), store_outcome::not_writable);
  EXPECT_EQ(content("locked.sav"), before);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(ObjectStoreFile, FailureMidwayKeepsThePreviousFile) {
  ASSERT_EQ(store(date(1939, 9, 1), path("game.sav")), store_outcome::stored);
  const std::string before = content("game.sav");
  auto node = std::make_shared<TEST_NODE>();
  node->left = std::make_shared<UNREGISTERED_NODE>();
  EXPECT_THROW(store(node, path("game.sav")), FAILURE);
  EXPECT_EQ(content("game.sav"), before);
  EXPECT_EQ(entries(), 1u);
  EXPECT_THROW(store(node, path("no folder\\game.sav")), FAILURE);
  if (::geteuid() != 0) {  // a folder that refuses new files
    ::chmod(folder_.c_str(), 0555);
    EXPECT_THROW(store(date(1940, 1, 1), path("game.sav")), FAILURE);
    ::chmod(folder_.c_str(), 0755);
    EXPECT_EQ(content("game.sav"), before);
  }
}

}  // namespace
}  // namespace qv7
