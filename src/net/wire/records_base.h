#pragma once
// A package record is the decoded form of one received package, handed to the scene listeners. It is built on
// the reader thread from the parser object that has just read the package, copies every value out of it, and
// is never changed afterwards except for its not-used counter (touched only on the main thread).

#include <cstdint>
#include <memory>
#include <string>

#include "net/wire/package_errors.h"
#include "net/wire/request.h"

namespace net {

class IKelmServerPackage {
public:
    virtual ~IKelmServerPackage() = default;
    [[nodiscard]] virtual std::uint8_t getTypeCode() const = 0;
    [[nodiscard]] virtual std::uint32_t notUsedCounter() const = 0;
    [[nodiscard]] virtual std::string getName() const = 0;  // for log lines

protected:
    IKelmServerPackage() = default;
    IKelmServerPackage(const IKelmServerPackage&) = default;
    IKelmServerPackage& operator=(const IKelmServerPackage&) = default;
};

// A record of the player's own profile values; the dispatcher logs its description.
class IKelmPlayerProfileInfo {
public:
    virtual ~IKelmPlayerProfileInfo() = default;
    [[nodiscard]] virtual std::string GetDescription() const = 0;

protected:
    IKelmPlayerProfileInfo() = default;
    IKelmPlayerProfileInfo(const IKelmPlayerProfileInfo&) = default;
    IKelmPlayerProfileInfo& operator=(const IKelmPlayerProfileInfo&) = default;
};

// The base of every record; on its own, the record of the packages without payload that listeners react to.
class KelmServerPackageBaseDTO : public IKelmServerPackage {
public:
    explicit KelmServerPackageBaseDTO(const IRequest& request) : type(request.getTypeCode()) {}

    // The type code in decimal, ":", the name.
    [[nodiscard]] virtual std::string ToString() const;
    [[nodiscard]] std::uint8_t getTypeCode() const override { return type; }
    [[nodiscard]] std::uint32_t notUsedCounter() const override { return _notused; }
    [[nodiscard]] std::string getName() const override { return "KelmServerPackageBaseDTO"; }
    void increaseNotUsedCounter() { ++_notused; }

    std::uint8_t type;
    std::uint32_t _notused = 0;
};

using PackagePtr = std::shared_ptr<KelmServerPackageBaseDTO>;

}  // namespace net
