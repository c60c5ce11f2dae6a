#pragma once
// The account merge: after a log-in with an outside identity, the game asks that the account of its old device
// id answer to the identity's id from then on. The answer's "r" is 1 when the account moved to the new id, 2
// when the identity had an account already (the game starts up into that one; nothing is combined), and 0
// when nothing could be done.

#include <string>
#include <utility>
#include <vector>

#include "standin/accounts.h"
#include "standin/startup_gate.h"

namespace standin {

// The merge post's fields: "did" the old device id, "new_did" the identity's, "nickname" when it has one.
WebAnswer MergeDevice(AccountStore& accounts, const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace standin
