/*
 * Gives the message types their comparison and their stored layout. The text lives in MESSAGE, and
 * each derived type stores just its base, so the type itself carries the meaning. A reader such as
 * JOIN_CHECK gets a general object back and casts it to the type it expects.
 */
#include "game/multiplayer/message.hpp"

#include <typeinfo>

#include "common/serial/archive.hpp"

namespace qv7::game {

bool MESSAGE::is_equal(const ANY& other) const {
  // The exact types are compared first, which makes the cast valid and keeps a TEXT_MESSAGE from
  // equalling a PASSWORD_MESSAGE of the same text.
  return typeid(*this) == typeid(other) && static_cast<const MESSAGE&>(other).text_ == text_;
}

template <class Archive>
void MESSAGE::serialize(Archive& archive, std::uint32_t) {
  // Reading and writing share this order, so changing it breaks data stored before and peers that
  // keep the old order.
  archive(cereal::base_class<ANY>(this), text_);
}

template <class Archive>
void TEXT_MESSAGE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<MESSAGE>(this));
}

template <class Archive>
void SYNCHRONIZATION_MESSAGE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<MESSAGE>(this));
}

template <class Archive>
void PAUSE_MESSAGE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<MESSAGE>(this));
}

template <class Archive>
void PASSWORD_MESSAGE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<MESSAGE>(this));
}

}  // namespace qv7::game

// A new message type needs an entry here and a named one below; cereal writes that name with the
// object, so both programs must register the same one.
QV7_STORABLE(qv7::game::MESSAGE)
QV7_STORABLE(qv7::game::TEXT_MESSAGE)
QV7_STORABLE(qv7::game::SYNCHRONIZATION_MESSAGE)
QV7_STORABLE(qv7::game::PAUSE_MESSAGE)
QV7_STORABLE(qv7::game::PASSWORD_MESSAGE)

// The messages are the game's own: registered here, in the file that holds
// their vtables, so every program that makes one links the registration.
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::game::MESSAGE, "MESSAGE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::game::TEXT_MESSAGE, "TEXT_MESSAGE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::game::SYNCHRONIZATION_MESSAGE, "SYNCHRONIZATION_MESSAGE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::game::PAUSE_MESSAGE, "PAUSE_MESSAGE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::game::PASSWORD_MESSAGE, "PASSWORD_MESSAGE")
