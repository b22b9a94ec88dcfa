#pragma once

#include "world/core/settings.h"
#include "world/http/form.h"

#include <optional>

namespace world {

/// The game sends a password as its MD5 digest at login and in the clear elsewhere, so the digest is what is hashed.
Text md5(std::string_view password);
Text hashPassword(const Settings& settings, std::string_view digest);
bool passwordMatches(const Text& hash, std::string_view digest);

Text newToken();
/// What is stored of a token, so that the data folder holds nothing to log in with.
Text tokenDigest(std::string_view token);
bool sameSecret(std::string_view one, std::string_view other);

Text toBase64(std::string_view text);
std::optional<Text> fromBase64(std::string_view encoded);

/// Refuses unless `product` and `provider` report a video watched at `place`.
void requireVideo(const Settings& settings, const Form& form, std::string_view place);
/// Whether the form claims a video's reward with the proof `field`; refuses unless that holds the number of `setting`.
bool claimsVideo(const Settings& settings, const Form& form, std::string_view place, const Text& field,
                 const Text& setting);

} // namespace world
