# The addresses that the about box shows and Felgrin mails to. They are build
# settings so that an installation can be pointed at real ones; the defaults use
# the reserved .example domain.
set(TARABUS_AUTHOR_MAILBOX "autor@tarabus.example" CACHE STRING "The author's mailbox")
set(TARABUS_REPORT_SENDER "felgrin@tarabus.example" CACHE STRING "Sender of error reports")
set(TARABUS_WEB_ADDRESS "www.tarabus.example" CACHE STRING "The program's web page, without http://")
set(TARABUS_MAIL_SERVER "localhost" CACHE STRING "SMTP server for error reports")
set(TARABUS_MAIL_PORT "25" CACHE STRING "SMTP port for error reports")
