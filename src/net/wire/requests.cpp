#include "net/wire/requests.h"

namespace net {

namespace {

// A package of up to 1 MiB may pass through a parser; its buffer is not kept once it is that large.
constexpr std::size_t KEPT_CAPACITY = 64 * 1024;

template <typename T>
void Empty(T& list) {
    if (list.capacity() > KEPT_CAPACITY) {
        T().swap(list);
    } else {
        list.clear();
    }
}

}  // namespace

void TextRequest::resetText() {
    Empty(chars);
    Empty(utfString);
}

void RequestByteArray::reset() {
    Empty(bytes);
    byteValue = 0;
    counter = 0;
}

void RequestGameOver::populate(std::uint8_t b) {
    switch (counter) {
        case 0:
            mode = b;
            break;
        case 1:
            totalPlayersBuyIn = b;
            break;
        case 2:
        case 3:
            ShiftIn(buyin, b);
            break;
        case 4:
        case 5:
            ShiftIn(extraRollsCounter, b);
            break;
        case 6:
            slot = b;
            break;
        case 7:
            winnerSlot = b;
            break;
        case 8:
        case 9:
        case 10:
        case 11:
            ShiftIn(pot, b);
            break;
        default:
            if (counter >= SIZE_OF_PAYLOAD) return;
            if (index < position.size()) {
                position[index] = b;
            } else {
                ShiftIn(tickets_collected[(index - position.size()) / 2], b);
            }
            ++index;
            break;
    }
    ++counter;
}

void RequestGameOver::reset() {
    counter = 0;
    index = 0;
    mode = 0;
    totalPlayersBuyIn = 0;
    buyin = 0;
    extraRollsCounter = 0;
    slot = 0;
    winnerSlot = 0;
    pot = 0;
    position = {};
    tickets_collected = {};
}

}  // namespace net
