/*
 * Drives the sign-in, save and load paths of GPGSMgr against a desktop service that keeps saved
 * games in a temporary folder, then tests the atomic file write separately. Requests answer
 * through callbacks that run only while the world is stepped, so the fixture's helpers start a
 * request, step a few frames and return what arrived. An empty result therefore means the callback
 * never ran, which the tests keep apart from a callback reporting failure. Failures come from
 * switches on the service or from real damage to the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/platform/atomic_file.h"
#include "game/progress/gpgs_mgr.h"
#include "services/completion_queue.h"
#include "tests/fixtures/catalogue/support.h"

namespace {

using services::FolderPlayGames;

// A world, the desktop service on a temporary folder, and GPGSMgr over it.
class SavedGames : public ::testing::Test {
 protected:
  void SetUp() override { Use(temp.path() / "cloud"); }
  void TearDown() override {
    // Ten steps of 0.1 s give a pending sign-in one second to finish while its service is still
    // installed; GPGSMgr is a single instance shared by the tests.
    Frames(10);  // no sign-in may stay under way for the next test
    services::SetPlayGamesPlatform(nullptr);
  }
  void Use(const std::filesystem::path& folder) {
    cloud = std::make_shared<FolderPlayGames>(folder);
    services::SetPlayGamesPlatform(cloud);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(0.1f);
  }
  // False covers both a refused sign-in and one that has not answered within the single frame.
  bool SignIn() {
    std::optional<bool> result;
    GPGSMgr::Instance().Authenticate([&](bool ok) { result = ok; });
    Frames(1);
    return result.value_or(false);
  }
  // Three results: true or false is the answer handed to the callback, nullopt means it was not
  // called within three frames. A save needs several frames because it opens the game before
  // committing.
  std::optional<bool> Save(const std::string& text) {
    std::optional<bool> saved;
    GPGSMgr::Instance().SaveCloud(text, [&](bool ok) { saved = ok; });
    Frames(3);
    return saved;
  }
  // The outer optional says whether the callback ran, the inner one whether it brought text.
  std::optional<std::optional<std::string>> Load() {
    std::optional<std::optional<std::string>> loaded;
    GPGSMgr::Instance().LoadCloud([&](std::optional<std::string> text) { loaded = std::move(text); });
    Frames(3);
    return loaded;
  }

  // Members are destroyed in reverse order, so the world goes before the folder, and the log
  // capture outlasts both.
  engine::LogCapture log;
  fixture::TempDir temp;
  engine::World world;
  std::shared_ptr<FolderPlayGames> cloud;
  GPGSMgr& gpgs = GPGSMgr::Instance();
};

TEST_F(SavedGames, RoundTripThroughTheFolder) {
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(gpgs.Authenticated());
  EXPECT_TRUE(cloud->active());
  EXPECT_EQ(Load(), std::optional<std::string>(""));  // nothing committed yet: empty data
  EXPECT_EQ(Save("2_1,0_0"), true);
  EXPECT_EQ(fixture::ReadText(temp.path() / "cloud/save_data"), "2_1,0_0");
  EXPECT_EQ(Save("3_한글_0"), true);  // UTF-8 both ways
  EXPECT_EQ(Load(), std::optional<std::string>("3_한글_0"));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "cloud/save_data.tmp"));
}

TEST_F(SavedGames, SignedOutDoesNothingAndNeverCalls) {
  EXPECT_FALSE(gpgs.Authenticated());
  EXPECT_EQ(Save("1_0_0"), std::nullopt);
  EXPECT_EQ(Load(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "cloud/save_data"));
}

TEST_F(SavedGames, UnusableFolderFailsTheSignIn) {
  std::ofstream(temp.path() / "file") << "x";
  Use(temp.path() / "file/cloud");  // below a regular file: cannot be created
  EXPECT_FALSE(SignIn());
  EXPECT_FALSE(gpgs.Authenticating());
  EXPECT_FALSE(gpgs.Authenticated());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot sign in"));
}

TEST_F(SavedGames, FailingCommitIsReportedAndKeepsTheLastGoodCopy) {
  ASSERT_TRUE(SignIn());
  ASSERT_EQ(Save("1_good_0"), true);
  cloud->SetFailure(FolderPlayGames::Step::Commit, true);
  EXPECT_EQ(Save("1_lost_0"), false);
  cloud->SetFailure(FolderPlayGames::Step::Commit, false);
  EXPECT_EQ(fixture::ReadText(temp.path() / "cloud/save_data"), "1_good_0");

  // A disk that fails for real: the folder is gone after the sign-in.
  std::filesystem::remove_all(temp.path() / "cloud");
  EXPECT_EQ(Save("1_lost_0"), std::nullopt);  // the open already fails, and says why
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "cannot open save_data: the folder " + (temp.path() / "cloud").string() + " is gone"));
  std::filesystem::create_directories(temp.path() / "cloud");
  services::SavedGameMetadata game{"save_data", true};
  std::filesystem::remove_all(temp.path() / "cloud");
  std::optional<services::SavedGameRequestStatus> status;
  // Calls the service directly with hand-made metadata, since a save through GPGSMgr would stop at
  // the open and never reach the commit.
  cloud->CommitUpdate(game, {}, {'x'},
                      [&](services::SavedGameRequestStatus s, const services::SavedGameMetadata&) { status = s; });
  Frames(1);
  EXPECT_EQ(status, services::SavedGameRequestStatus::InternalError);
}

TEST_F(SavedGames, FailingReadHandsNoText) {
  ASSERT_TRUE(SignIn());
  ASSERT_EQ(Save("1_0_0"), true);
  cloud->SetFailure(FolderPlayGames::Step::Read, true);
  auto failed = Load();
  ASSERT_TRUE(failed.has_value());  // called, with no text
  EXPECT_FALSE(failed->has_value());
  // The read failure is still switched on, but the open comes first, so the result changes from
  // "called with no text" to "not called".
  cloud->SetFailure(FolderPlayGames::Step::Open, true);
  EXPECT_EQ(Load(), std::nullopt);  // an open that fails stops silently
}

TEST_F(SavedGames, CompletionsComeLaterOnTheMainLoop) {
  // With 0.1 s frames, 5 frames reach 0.5 s and the sign-in is pending; 6 more reach 1.1 s, past
  // the latency.
  cloud->SetLatency(1.0f);
  std::optional<bool> signedIn;
  int calls = 0;
  gpgs.Authenticate([&](bool ok) { signedIn = ok; });
  gpgs.Authenticate([&](bool) { ++calls; });  // while one runs: no second sign-in, no call
  EXPECT_TRUE(gpgs.Authenticating());
  EXPECT_FALSE(signedIn);  // never inside the call
  Frames(5);
  EXPECT_TRUE(gpgs.Authenticating());
  EXPECT_FALSE(signedIn);
  Frames(6);
  EXPECT_EQ(signedIn, true);
  EXPECT_FALSE(gpgs.Authenticating());
  EXPECT_EQ(calls, 0);
  gpgs.Authenticate([&](bool) { ++calls; });  // already signed in
  Frames(11);
  EXPECT_EQ(calls, 0);

  // A late download after a newer upload sees what is on the disk when it arrives.
  std::optional<std::optional<std::string>> loaded;
  gpgs.LoadCloud([&](std::optional<std::string> text) { loaded = std::move(text); });
  // The load already waits under the 1 s latency, so the save overtakes it and finishes within 0.2
  // s.
  cloud->SetLatency(0);
  std::optional<bool> saved;
  gpgs.SaveCloud("4_0_0", [&](bool ok) { saved = ok; });
  Frames(2);
  EXPECT_EQ(saved, true);
  EXPECT_FALSE(loaded);
  Frames(20);
  EXPECT_EQ(loaded, std::optional<std::string>("4_0_0"));
}

TEST_F(SavedGames, CompletionsDieWithTheirWorld) {
  std::optional<bool> result;
  {
    engine::World inner;
    GPGSMgr::Instance().SaveCloud("x", nullptr);
    // Asks the service itself, so GPGSMgr is not left waiting for an answer that never comes. No
    // frame runs before the inner world ends; the later frames step the outer one.
    cloud->Authenticate([&](bool ok) { result = ok; });
  }
  Frames(3);
  EXPECT_FALSE(result);
}

TEST(AtomicFile, ReplacesWholeOrNotAtAll) {
  fixture::TempDir temp;
  const auto file = temp.path() / "data";
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "ab", &error)) << error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "c", &error)) << error;
  EXPECT_EQ(fixture::ReadText(file), "c");
  EXPECT_FALSE(engine::WriteFileAtomically(temp.path() / "missing/data", "d", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos);
  // Only "data" remains: neither the replacements nor the failed write left a temporary file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

}  // namespace

namespace {

// A saved game that is no readable file is a failed read: the merge hears nothing, no crash or hang.
TEST_F(SavedGames, SaveDataThatIsNoReadableFileIsAFailedLoad) {
  const std::filesystem::path file = temp.path() / "cloud/save_data";
  // Each case would trip a plain read differently: a directory has no text, a fifo without a
  // writer blocks, /dev/zero never ends, and the last is a regular file of 2,097,152 characters,
  // refused for its size.
  const std::function<void()> damages[] = {
      [&] { std::filesystem::create_directories(file / "inner"); },
      [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
      [&] { std::filesystem::create_symlink("/dev/zero", file); },
      [&] { engine::test::WriteText(file, std::string(2u << 20, '1')); },
  };
  ASSERT_TRUE(SignIn());
  for (const auto& damage : damages) {
    // Clears the previous case, including a non-empty directory; for the symlink only the link is
    // removed, not its target.
    std::filesystem::remove_all(file);
    damage();
    log.Clear();
    EXPECT_EQ(Load(), std::make_optional(std::optional<std::string>()));  // answered, with no text
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot read " + file.string())) << log.lines().size();
  }
}

}  // namespace
