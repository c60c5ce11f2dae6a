#include "net/wire/requests.h"

namespace net {

namespace {

// A package of up to 1 MiB may pass through a parser; its buffer is not kept once it is that large.
constexpr std::size_t KEPT_CAPACITY = std::size_t{64} * 1024;

template <typename T>
void Empty(T& list) {
    if (list.capacity() > KEPT_CAPACITY) {
        T().swap(list);
    } else {
        list.clear();
    }
}

}  // namespace

void TextRequest::clearTail() {
    Empty(chars);
    Empty(utfString);
}

void ByteTailRequest::clearTail() { Empty(bytes); }

}  // namespace net
