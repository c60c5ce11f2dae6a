#include "net/table.h"

namespace net {
namespace {
Table* installed = nullptr;  // main thread only
}

Table* Table::Current() { return installed; }
void Table::Install(Table* table) { installed = table; }

}  // namespace net
