#pragma once

#include <string>

namespace zg::backend {

// A device id lets its holder sign in as that device, so rows that other players see never carry it: they carry a
// stand-in made from it, and the viewer's own row alone carries the viewer's real id, by which the game finds it.

/// The same for a device on every call, and no way back to its id.
std::string PublicId(const std::string& device);
/// `device` for its own viewer, else its stand-in.
std::string IdShownTo(const std::string& viewer, const std::string& device);
/// A player who has chosen no name appears under their device id; others see a neutral name in its place.
std::string NameShownTo(const std::string& viewer, const std::string& device, const std::string& name);

}  // namespace zg::backend
