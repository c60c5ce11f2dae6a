#pragma once
// The parser table of what clients send the stand-in. Codes that are not here are skipped by the frame reader.

#include "net/wire/request_factory.h"
#include "net/wire/requests_text.h"

namespace standin {

// A voice frame as a client sends it: the encoded bytes alone (the stand-in adds the sender's seat).
using VoiceFrameRequest = net::FieldsRequest<net::ByteTailRequest, net::NoFields>;

// A coin claim: its type, its amount and its check text.
struct ClaimFields : net::Request1ByteFields, net::RequestUintFields {};
using ClaimRequest = net::TextFieldsRequest<ClaimFields, &ClaimFields::byteValue, &ClaimFields::uintValue>;

class ClientRequestTable : public net::RequestTable {
public:
    ClientRequestTable();
};

}  // namespace standin
