#pragma once

#include <utility>
#include <variant>

#include "Platform/Core/Dispatcher.hpp"
#include "Rules/BonusResult.hpp"
#include "Rules/DoubleUpLogic.hpp"
#include "Rules/GameResult.hpp"

namespace quenzy {

/// The answer of the local result server.
struct ServerMessage {
    enum class Id { rcvData = 1 };
    using Result = std::variant<GameResult, BonusResult, DoubleUpResult>;

    static void dispatchMessage(Id id, Result message) { dispatch(ServerMessage{id, std::move(message)}); }

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend ServerMessage messageOf(Id);

    Id id;
    Result message;
};

}  // namespace quenzy
