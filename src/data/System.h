#pragma once
// Connection routine and small system routines.

#include "data/DbSession.h"

#include <QString>
#include <functional>
#include <cstdint>

// Sets the connection values of UniBaglan from the configuration and
// connects when needed. Any failure yields false; nothing is shown.
bool ConnectDB();
// Why the last ConnectDB failed, and the server's or client's message.
ConnectFailure lastConnectFailure();
QString lastConnectError();

// This machine's name.
QString ComputerName();
// The first IPv4 address of an up, running, non-loopback interface, in host
// byte order. Without one, the old rule: the local host name resolved to its
// first IPv4 address; 7.0.0.1 when the name cannot be resolved.
uint32_t GetIPAddress();
// That address as four dotted decimal numbers, most significant byte first.
QString GetIPAddressAsString();

// Whether the machine has a usable network connection.
bool InternetVarMi();
// Replaces the connection check (tests); an empty function restores the real one.
void setInternetCheck(std::function<bool()> check);
