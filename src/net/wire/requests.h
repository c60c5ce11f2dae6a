#pragma once
// Every parser object of the protocol.

#include "net/wire/requests_fixed.h"
#include "net/wire/requests_lists.h"
#include "net/wire/requests_rooms.h"
#include "net/wire/requests_text.h"
