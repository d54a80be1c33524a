// Tests watch the program state through what the windows see: the message
// boxes it asks for and the events its models announce.
#pragma once

#include <string>
#include <vector>

#include "shell/app_state.h"

namespace hx::observe {

class MessageLog {
 public:
  explicit MessageLog(AppState& s) : s_(s) {
    s.messageSink = [this](const std::string& text) { log.push_back(text); };
  }
  ~MessageLog() { s_.messageSink = nullptr; }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  std::vector<std::string> log;

 private:
  AppState& s_;
};

class EventLog {
 public:
  explicit EventLog(AppState& s) : s_(s), token_(s.Subscribe([this](const UiEvent& e) { events.push_back(e); })) {}
  ~EventLog() { s_.Unsubscribe(token_); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // The events of one type, in order.
  std::vector<int> WindowsOf(UiEventType type) const {
    std::vector<int> out;
    for (const UiEvent& e : events)
      if (e.type == type) out.push_back(e.window);
    return out;
  }

  std::vector<UiEvent> events;

 private:
  AppState& s_;
  int token_;
};

}  // namespace hx::observe
