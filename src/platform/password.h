#pragma once

#include <string>

namespace platform {

// Password verifiers: Argon2id with a random salt per password (libsodium, interactive
// limits), written as one line of text that starts with "$argon2id$".
std::wstring MakePasswordVerifier(std::wstring_view password);
bool IsPasswordVerifier(std::wstring_view line);
// Whether password is the one the verifier was made from.
bool VerifyPassword(std::wstring_view verifier, std::wstring_view password);

}  // namespace platform
