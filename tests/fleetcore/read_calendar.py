#!/usr/bin/python3
"""Reads an iCalendar file with Debian's icalendar library, as calendar programs read it, and prints
its events as JSON: identifier, stamp, all-day start and end, summary, description and reminders."""
import datetime
import json
import sys

from icalendar import Calendar

calendar = Calendar.from_ical(open(sys.argv[1], "rb").read())
events = []
for event in calendar.walk("VEVENT"):
    start = event.decoded("dtstart")
    end = event.decoded("dtend")
    assert type(start) is datetime.date and type(end) is datetime.date, "not an all-day event"
    alarms = []
    for alarm in event.walk("VALARM"):
        alarms.append({"action": str(alarm.get("action")),
                       "days": alarm.decoded("trigger").total_seconds() / 86400,
                       "description": str(alarm.get("description"))})
    events.append({"uid": str(event.get("uid")),
                   "stamp": event.decoded("dtstamp").isoformat(),
                   "start": start.isoformat(),
                   "end": end.isoformat(),
                   "summary": str(event.get("summary")),
                   "description": str(event.get("description")),
                   "alarms": alarms})
json.dump({"name": str(calendar.get("x-wr-calname")), "events": events}, sys.stdout, ensure_ascii=True)
