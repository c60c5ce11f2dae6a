#pragma once
// Feeding bytes through a frame reader in tests: the statuses it returns and the packages it completes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "net/wire/request_processor.h"
#include "net/wire/requests.h"

namespace net::wiretest {

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A reader over its own table, with the log lines it wrote.
template <typename Table = RequestFactory>
struct Reader {
    Table table;
    RequestProcessor processor{table};
    std::vector<RequestProcessor::Status> statuses;
    std::vector<std::uint8_t> ready;  // type codes of the packages read, in order
    std::vector<std::string> log;
    engine::Connection logging =
        engine::Log::Listeners().Connect([this](const engine::LogLine& line) { log.emplace_back(line.text); });

    RequestProcessor::Status feed(const Bytes& bytes) {
        for (std::uint8_t b : bytes) {
            statuses.push_back(processor.execute(b));
            if (statuses.back() == RequestProcessor::READY) ready.push_back(processor.req->getTypeCode());
        }
        return statuses.empty() ? RequestProcessor::IDLE : statuses.back();
    }
};

// The parser that read `package`, which must be the only package completed, on its last byte.
template <typename P, typename Table = RequestFactory>
const P& ReadOne(Reader<Table>& reader, const Bytes& package) {
    reader.ready.clear();
    EXPECT_EQ(reader.feed(package), RequestProcessor::READY);
    EXPECT_EQ(reader.ready.size(), 1u);
    auto* parser = dynamic_cast<const P*>(reader.processor.req);
    if (parser == nullptr) throw std::runtime_error("the package was read by another parser");
    return *parser;
}

// A DYNAMIC package of `payload`.
inline Bytes Dynamic(std::uint8_t type, const Bytes& payload) { return PackageFormatter::make(type, payload, true); }
// A FIXEDSIZE package of `payload`.
inline Bytes Fixed(std::uint8_t type, const Bytes& payload) { return PackageFormatter::make(type, payload, false); }

}  // namespace net::wiretest
