// The configuration of the outside clients and the attribution client's check of it.
#include <gtest/gtest.h>

#include "services/logged_attribution.h"
#include "services/service_config.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

TEST(ServiceConfig, ReadsTheFileAndKeepsDefaultsForWhatIsWrong) {
  shell_test::Services svc;
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
    const char* token;
    bool background;
    const char* logged;  // expected fragment of a warning, or ""
  };
  // Bad input costs only the part it touches. In the wrong-type case the number 12 is dropped and
  // the token stays empty, yet false is still read from the same object; where the whole object is
  // unusable, the background flag keeps its default of true.
  const Case cases[] = {
      {"a full file with a comment",
       "// keys\n{\"attribution\": {\"appToken\": \"abcdefgh1234\", \"sendInBackground\": false}}", "abcdefgh1234",
       false, ""},
      {"no file", nullptr, "", true, "cannot read the service configuration"},
      {"not JSON", "{\"attribution\": ", "", true, "is not a JSON object"},
      {"a value of the wrong type", "{\"attribution\": {\"appToken\": 12, \"sendInBackground\": false}}", "", false,
       "\"appToken\" has the wrong type"},
      {"attribution not an object", "{\"attribution\": 3}", "", true, "\"attribution\" is not an object"},
  };
  for (const Case& c : cases) {
    // Log and file are both reset, so a case can neither pass on an earlier warning nor read the
    // previous case's text when it is meant to have no file.
    svc.log.Clear();
    auto file = svc.temp / "services.json";
    std::filesystem::remove(file);
    if (c.text) engine::test::WriteText(file, c.text);
    services::ServiceConfig config = services::LoadServiceConfig(file);
    EXPECT_EQ(config.attribution.appToken, c.token) << c.what;
    EXPECT_EQ(config.attribution.sendInBackground, c.background) << c.what;
    EXPECT_EQ(config.attribution.environment, "production") << c.what;
    // An empty fragment has the terminator as its first character, so this branch is for cases
    // that must warn.
    if (*c.logged) {
      EXPECT_TRUE(svc.log.Contains(engine::LogLevel::Warning, c.logged)) << c.what;
      EXPECT_TRUE(svc.log.Contains(file.string())) << c.what << ": the line names the file";
    } else {
      EXPECT_TRUE(svc.log.lines().empty()) << c.what;
    }
  }
}

TEST(Attribution, StartsOnlyWithAWellFormedTokenAndNeverLogsIt) {
  shell_test::Services svc;
  // One rule is broken at a time: nothing at all, 11 characters, 13 characters, capitals, and a
  // hyphen within the right length of 12.
  for (const char* bad : {"", "abcdefgh123", "abcdefgh12345", "ABCDEFGH1234", "abcdefgh-234"}) {
    // A new client for each token keeps one start from showing up in the next check.
    services::LoggedAttribution client;
    client.Start({bad});
    EXPECT_FALSE(client.started()) << bad;
  }
  services::LoggedAttribution client;
  client.Start({"abcdefgh1234"});
  EXPECT_TRUE(client.started());
  // The log has been collecting since the top of the test, so this covers the successful start as
  // well.
  EXPECT_FALSE(svc.log.Contains("abcdefgh1234"));

  // The shipped configuration is usable.
  services::ServiceConfig shipped = services::LoadServiceConfig(engine::AssetPath("config/services.json"));
  EXPECT_TRUE(services::IsValidAppToken(shipped.attribution.appToken));
}

}  // namespace
