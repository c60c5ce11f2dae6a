#pragma once
// The two ways a received package can be unusable.
//
// PackageError: a payload text whose number field cannot be read. The stream can no longer be trusted, so the
// reader loop logs it and drops and reopens the link.
// DamagedPackage: a package whose content no game can hold (a game state the rules refuse). Only that package
// is dropped, with a log line.

#include <stdexcept>
#include <string>

namespace net {

class PackageError : public std::runtime_error {
public:
    explicit PackageError(const std::string& what) : std::runtime_error(what) {}
};

class DamagedPackage : public std::runtime_error {
public:
    explicit DamagedPackage(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace net
