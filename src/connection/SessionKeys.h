#pragma once

#include <functional>

namespace tuneloft {

class PlayerFeatures;
class ServerMessageDispatcher;

// The keys the session itself reads: the player switching off ("servermessage", which runs
// logout), the admin flag ("chkadmin") and the feature map ("gas"), the last two into features
// (may be null: they are then read but not kept). Ranks 10, 20 and 50: the admin flag is known
// before a feature's session state is read (rank 40).
void addSessionKeys(ServerMessageDispatcher &dispatcher, PlayerFeatures *features, std::function<void()> logout);

} // namespace tuneloft
