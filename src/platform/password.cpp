/*
 * Makes and checks password verifiers with libsodium; both paths hash the UTF-8 form, so the same
 * characters give the same bytes.
 */
#include "platform/password.h"

#include <sodium.h>

#include "platform/text_encoding.h"

namespace platform {

namespace {

bool SodiumReady()
{
    // The static runs sodium_init once; its answer 1, for already initialised, counts as ready
    // too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

std::wstring MakePasswordVerifier(std::wstring_view password)
{
    if (!SodiumReady()) return L"";
    const std::string utf8 = ToUtf8(password);
    char verifier[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(verifier, utf8.data(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return L"";
    }
    return FromUtf8(verifier);
}

bool IsPasswordVerifier(std::wstring_view line)
{
    return line.starts_with(L"$argon2id$");
}

bool VerifyPassword(std::wstring_view verifier, std::wstring_view password)
{
    if (!SodiumReady() || !IsPasswordVerifier(verifier)) return false;
    const std::string stored = ToUtf8(verifier);
    const std::string utf8 = ToUtf8(password);
    // Salt and limits are read back from the stored line, so changing the limits above leaves
    // older verifiers usable.
    return crypto_pwhash_str_verify(stored.c_str(), utf8.data(), utf8.size()) == 0;
}

}  // namespace platform
