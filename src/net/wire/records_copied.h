#pragma once
// Records that hold nothing but values copied from their parser: a fields struct, the parser members each
// field is copied from, and the record's name. Each such record is an alias of one of these templates; two
// aliases with different names are different types, so a listener tells them apart as it would two classes.

#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "net/wire/records_base.h"

namespace net {

// A record's name as a template argument: `CopiedRecord<"KelmSetTurnDTO", ...>`.
template <std::size_t N>
struct RecordName {
    // Not explicit: the argument is written as a plain literal.
    constexpr RecordName(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    [[nodiscard]] std::string text() const { return std::string(chars, N - 1); }

    char chars[N]{};
};

// The record member `TO` takes the value of the parser member `FROM`.
template <auto TO, auto FROM>
struct Copy {
    static constexpr auto FIELD = TO;

    template <class Record, class Parser>
    static void into(Record& record, const Parser& parser) {
        record.*TO = parser.*FROM;
    }
    template <class Record>
    static void show(const Record& /*record*/, std::string& /*name*/) {}
};

// As Copy, and the record's name ends with the copied text in parentheses: "Name(text)".
template <auto TO, auto FROM>
struct CopyShown : Copy<TO, FROM> {
    template <class Record>
    static void show(const Record& record, std::string& name) {
        name += '(';
        name += record.*TO;
        name += ')';
    }
};

// A record on `Base` (built from the parser) that adds the fields of `Fields`, set by `Copies` (each a Copy or
// a CopyShown), and its name.
template <RecordName NAME, class Base, class Parser, class Fields, class... Copies>
class CopiedRecordOn : public Base, public Fields {
public:
    explicit CopiedRecordOn(const Parser& request) : Base(request) { (Copies::into(*this, request), ...); }

    [[nodiscard]] std::string getName() const override {
        std::string name = NAME.text();
        (Copies::show(*this, name), ...);
        return name;
    }
};

template <RecordName NAME, class Parser, class Fields, class... Copies>
using CopiedRecord = CopiedRecordOn<NAME, KelmServerPackageBaseDTO, Parser, Fields, Copies...>;

// A profile value: a record of one copied field, described as "name:value".
template <RecordName NAME, class Parser, class Fields, class Value>
class ProfileRecord : public CopiedRecord<NAME, Parser, Fields, Value>, public IKelmPlayerProfileInfo {
    using Base = CopiedRecord<NAME, Parser, Fields, Value>;

public:
    using Base::Base;

    [[nodiscard]] std::string GetDescription() const override {
        return fmt::format("{0}:{1}", this->getName(), this->*Value::FIELD);
    }
};

// `Base` under another name.
template <RecordName NAME, class Base>
class RenamedRecord : public Base {
public:
    using Base::Base;

    [[nodiscard]] std::string getName() const override { return NAME.text(); }
};

}  // namespace net
