#pragma once
// The texts that travel between two network players, one stored object per
// message; the receiver tells the kind by the class alone. A chat line or a
// control text (TEXT_MESSAGE), a clock restart with the sender's time left
// or empty (SYNCHRONIZATION_MESSAGE), a pause request or answer
// (PAUSE_MESSAGE) and a side's password (PASSWORD_MESSAGE). The four heirs
// add nothing but their class, so they share this header.

#include <cstdint>
#include <string>

#include "common/core/any.hpp"

namespace qv7::game {

class MESSAGE : public ANY {
 public:
  MESSAGE() = default;
  explicit MESSAGE(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void set_text(const std::string& text) { text_ = text; }

  bool is_equal(const ANY& other) const override;

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::string text_;
};

class TEXT_MESSAGE : public MESSAGE {
 public:
  using MESSAGE::MESSAGE;
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);
};

class SYNCHRONIZATION_MESSAGE : public MESSAGE {
 public:
  using MESSAGE::MESSAGE;
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);
};

class PAUSE_MESSAGE : public MESSAGE {
 public:
  using MESSAGE::MESSAGE;
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);
};

class PASSWORD_MESSAGE : public MESSAGE {
 public:
  using MESSAGE::MESSAGE;
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);
};

}  // namespace qv7::game
