#pragma once

#include <string>

/// Addresses, read as `HttpRequest` reads them.
namespace Brackwood::Url {

/// As a form's field is sent.
std::string Escaped(const std::string& text);
/// Whether its host is this machine.
bool IsLoopback(const std::string& url);
/// Whether nobody on the way can read what is sent there: https, or http to this machine.
bool IsConfidential(const std::string& url);

}  // namespace Brackwood::Url
