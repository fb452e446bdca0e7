/*
 * Drives a web client against a loopback server and checks when its callbacks run and what they
 * are given. Perform carries the transfers on, Ended counts the finished ones, and Poll hands out
 * the answers. The tests keep these steps apart, so that a stop can fall between the end of a
 * transfer and its answer.
 */
#include "engine/content/web_client.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "tests/engine/content/loopback_server.h"

namespace ashenveil {
namespace {

using testing::IsEmpty;

// Moves the transfers on until that many have ended, without answering any.
void PerformUntilEnded(WebClient& web, size_t count) {
  // A transfer that does not end fails the check below after ten seconds instead of hanging the
  // test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (web.Ended() < count && std::chrono::steady_clock::now() < deadline) {
    web.Perform();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A failed assertion returns from this helper alone; the test that called it goes on.
  ASSERT_EQ(web.Ended(), count);
}

TEST(WebClient, AnswersOnlyInAPollAndNeverAfterAStop) {
  LoopbackServer server;
  server.Serve("/a", {.body = "first"});
  server.Serve("/b", {.body = "second"});
  server.Serve("/c", {.body = "third"});
  WebClient web;
  std::vector<std::string> heard;
  const auto record = [&](const std::string& name) {
    return [&heard, name](WebClient::Response response) {
      heard.push_back(name + (response.data ? ": " + *response.data : " failed"));
    };
  };
  // Whichever of the two is answered first stops the other, which has ended too by then.
  WebClient::Handle a = 0;
  // Both handles are declared before the first Send because each callback refers to the other's.
  // They are read in Poll, when both have been set.
  WebClient::Handle b = 0;
  a = web.Send(server.Url("/a"), [&](WebClient::Response response) {
    heard.push_back("a: " + response.data.value_or(""));
    web.Stop(b);
  });
  b = web.Send(server.Url("/b"), [&](WebClient::Response response) {
    heard.push_back("b: " + response.data.value_or(""));
    web.Stop(a);
  });
  const WebClient::Handle c = web.Send(server.Url("/c"), record("c"));
  web.Send("file:///etc/hostname", record("file"));
  EXPECT_THAT(heard, IsEmpty());
  // The refused file URL counts as an ended transfer too, hence four.
  PerformUntilEnded(web, 4);
  // This transfer has ended by now, so Stop has to drop an answer that is already waiting.
  web.Stop(c);
  EXPECT_FALSE(web.ProgressOf(c));
  web.Poll();
  // Only the web is asked: a file of the machine's is never read.
  EXPECT_THAT(heard, testing::AnyOf(testing::UnorderedElementsAre("a: first", "file failed"),
                                    testing::UnorderedElementsAre("b: second", "file failed")));
  EXPECT_FALSE(web.ProgressOf(a));
  EXPECT_EQ(web.InFlight(), 0u);
  web.Poll();
  EXPECT_EQ(heard.size(), 2u);
}

TEST(WebClient, GivesNoDataForAnAnswerThatIsNotWholeAndFine) {
  LoopbackServer server;
  // The server announces 10000 bytes, sends 5000 and drops the connection. With faulty at 1, a
  // second request for the path would get the whole body.
  server.Serve(
      "/cut",
      {.body = std::string(10000, 'x'), .fault = LoopbackServer::Fault::kCutOff, .faulty = 1});
  WebClient web;
  std::vector<WebClient::Response> answers;
  for (const char* path : {"/cut", "/missing"}) {
    web.Send(server.Url(path), [&](WebClient::Response response) { answers.push_back(response); });
  }
  PerformUntilEnded(web, 2);
  web.Poll();
  ASSERT_EQ(answers.size(), 2u);
  for (const WebClient::Response& answer : answers) {
    EXPECT_FALSE(answer.data);
    EXPECT_FALSE(answer.failure.empty());
  }
  // The two answers may come in either order. The 404 belongs to /missing, for which the server
  // holds no reply.
  std::vector<long> statuses{answers[0].status, answers[1].status};
  EXPECT_THAT(statuses, testing::Contains(404));
}

}  // namespace
}  // namespace ashenveil
