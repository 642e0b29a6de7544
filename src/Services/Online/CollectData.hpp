#pragma once

#include "Platform/Core/Scope.hpp"
#include "Services/Util/NetworkUtils.hpp"

namespace quenzy {

/// The statistics upload: the device's facts and the meters of every game key. Replies are ignored.
class CollectData {
public:
    CollectData() = delete;

    /// One request per game key, a key a frame from the next frame on, under the caller's scope: the frame
    /// that asks for the upload does nothing more for it than learn the keys.
    static void sendUserData(Scope& scope);
    /// The fields that describe the device. The registration sends them too.
    static NetworkUtils::Form getSytemData();
    /// All that can be seen of the stage, as "<width>x<height>".
    static std::string resolution();

private:
    static void sendData(const std::string& game);
};

}  // namespace quenzy
