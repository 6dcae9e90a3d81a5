#include "support/GameTest.h"

#include "core/CoreServices.h"
#include "platform/Storage.h"

namespace testsupport {

GameTest::GameTest() { platform::Storage::UseFolder(data_.path()); }

GameTest::~GameTest() { platform::Storage::UseFolder({}); }

void GameTest::StartCoreServices() { LoadScene("Boot", [] { CreateCoreServices(); }); }

}  // namespace testsupport
