#pragma once
// OPTIONS: the switches one game is played with, and the two sides'
// passwords. A password travels inside saved games and network snapshots
// that the other player receives, so it is never held in a form that gives
// it back: a side's password is Void while none was ever set, the empty text
// when the side has none (nothing is asked), and otherwise its verifier
// (PASSWORD_KEY), or the Argon2id hash of a game saved before verifiers.

#include <cstdint>
#include <optional>
#include <string>

#include "common/fwd.hpp"

namespace qv7 {

class OPTIONS : public ANY {
 public:
  OPTIONS();
  // New options: the computer opponent plays (ai); everything else off or 0.
  void make();

  bool fog_of_war() const { return fog_of_war_; }
  bool weather() const { return weather_; }
  bool undo_moves() const { return undo_moves_; }
  bool allow_changes() const { return allow_changes_; }
  bool production_delay() const { return production_delay_; }
  bool soft_build_limits() const { return soft_build_limits_; }
  bool ai() const { return ai_; }
  bool hotseat() const { return hotseat_; }
  bool email() const { return email_; }
  bool network() const { return network_; }
  bool axis_ai() const { return axis_ai_; }
  bool research() const { return research_; }
  bool diplomacy() const { return diplomacy_; }
  bool railheads() const { return railheads_; }
  bool home_builds() const { return home_builds_; }
  std::int32_t difficulty() const { return difficulty_; }
  float computer_experience_bonus() const { return computer_experience_bonus_; }

  void set_fog_of_war(bool value) { fog_of_war_ = value; }
  void set_weather(bool value) { weather_ = value; }
  void set_undo_moves(bool value) { undo_moves_ = value; }
  void set_allow_changes(bool value) { allow_changes_ = value; }
  void set_production_delay(bool value) { production_delay_ = value; }
  void set_soft_build_limits(bool value) { soft_build_limits_ = value; }
  void set_ai(bool value) { ai_ = value; }
  void set_hotseat(bool value) { hotseat_ = value; }
  void set_email(bool value) { email_ = value; }
  void set_network(bool value) { network_ = value; }
  void set_axis_ai(bool value) { axis_ai_ = value; }
  void set_research(bool value) { research_ = value; }
  void set_diplomacy(bool value) { diplomacy_ = value; }
  void set_difficulty(std::int32_t value) { difficulty_ = value; }
  void set_computer_experience_bonus(float value) { computer_experience_bonus_ = value; }

  // A side's stored password: Void (never set), the empty text (the side
  // has none) or the verifier or older hash of the password set.
  const std::optional<std::string>& axis_pwd() const { return e_axis_pwd_; }
  const std::optional<std::string>& allied_pwd() const { return e_allied_pwd_; }
  // Sets a side's password: the empty text is kept as it is, any other text
  // is kept only as its verifier.
  void set_axis_pwd(const std::string& password);
  void set_allied_pwd(const std::string& password);
  // Whether a typed password is the side's password: the empty text matches
  // an empty password; nothing matches a Void one.
  bool verify_axis_pwd(const std::string& typed) const;
  bool verify_allied_pwd(const std::string& typed) const;
  // A side's stored form as it is (Void, the empty text or a verifier), as
  // a network host keeps what the joining player has proven, and withholds
  // both before the proof.
  void set_stored_side_pwd(bool axis, const std::optional<std::string>& stored) {
    (axis ? e_axis_pwd_ : e_allied_pwd_) = stored;
  }

  bool operator==(const OPTIONS&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::optional<std::string> e_axis_pwd_;
  std::optional<std::string> e_allied_pwd_;
  bool fog_of_war_ = false;
  bool weather_ = false;
  bool undo_moves_ = false;
  bool allow_changes_ = false;
  bool production_delay_ = false;
  bool soft_build_limits_ = false;
  bool ai_ = false;
  bool hotseat_ = false;
  bool email_ = false;
  bool network_ = false;
  bool axis_ai_ = false;
  bool research_ = false;
  bool diplomacy_ = false;
  bool railheads_ = false;
  bool home_builds_ = false;
  std::int32_t difficulty_ = 0;
  float computer_experience_bonus_ = 0.0f;
};

}  // namespace qv7
