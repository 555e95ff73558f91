// The archive readers of ".ordv" templates and ".lst" snippet lists on any
// bytes: either the bytes are refused as damaged (CArchiveException) or what
// was read stores into bytes that read back and store again unchanged.
#include "FuzzInput.h"

#include "model/Body.h"
#include "model/Trees.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"

namespace {

template <class Tree> std::string Store(Tree& tree) {
    CArchive ar;
    tree.Serialize(ar);
    return ar.GetBuffer();
}

// Reads `bytes` into a tree; false when they are refused.
template <class Tree> bool Load(Tree& tree, std::string_view bytes) {
    CArchive ar(bytes);
    try {
        tree.Serialize(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

template <class Tree> void RoundTrip(std::string_view bytes, bool (*refused)(const Tree&)) {
    Tree first;
    if (!Load(first, bytes) || refused(first)) return;
    const std::string stored = Store(first);
    Tree second;
    if (!Load(second, stored) || refused(second)) fuzz::Fail("stored bytes do not read back");
    if (Store(second) != stored) fuzz::Fail("stored bytes change when read and stored again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const std::string_view bytes = fuzz::Bytes(data, size);
    RoundTrip<CBody>(bytes, [](const CBody& body) { return body.m_bFormatRefused; });
    RoundTrip<CShell>(bytes, [](const CShell&) { return false; });
    return 0;
}
