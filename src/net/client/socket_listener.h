#pragma once
// A package listener: a scene component that receives records on the main thread, through a table of
// handlers indexed by package type code.

#include <array>
#include <functional>
#include <string>

#include "net/wire/records.h"

namespace net {

using KelmClientResponseCallback = std::function<void(const PackagePtr&)>;
// One handler slot per type code 0 to 254; an empty slot means the listener does not handle that code.
using ListenerCallbacks = std::array<KelmClientResponseCallback, 255>;

class ISocketListener {
public:
    virtual ~ISocketListener() = default;
    [[nodiscard]] virtual const ListenerCallbacks& getCallbacks() const = 0;
    virtual void setFunc(std::uint8_t index, KelmClientResponseCallback func) = 0;
    [[nodiscard]] virtual std::string getDesc() const = 0;
};

// The handler table that most listeners need, ready to inherit.
class SocketListenerTable : public ISocketListener {
public:
    [[nodiscard]] const ListenerCallbacks& getCallbacks() const override { return _callbacks; }
    void setFunc(std::uint8_t index, KelmClientResponseCallback func) override {
        if (index < _callbacks.size()) _callbacks[index] = std::move(func);
    }

private:
    ListenerCallbacks _callbacks{};
};

}  // namespace net
