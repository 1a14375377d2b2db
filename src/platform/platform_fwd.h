// The platform's classes that game headers name, declared without their definitions.
#pragma once

namespace corvane::platform {

class BackendLink;
struct BackendMessage;
struct BackendRequest;
class IAnalyticsSink;
class ISecureStorage;
class PlatformServices;
class Preferences;

}  // namespace corvane::platform
