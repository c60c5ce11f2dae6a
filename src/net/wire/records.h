#pragma once
// Every package record. Records travel from the reader thread to the listeners as PackagePtr.

#include "net/wire/records_account.h"
#include "net/wire/records_base.h"
#include "net/wire/records_copied.h"
#include "net/wire/records_game.h"
#include "net/wire/records_profile.h"
#include "net/wire/records_social.h"
#include "net/wire/records_unused.h"
