# Communication worker: queue rules, version gate, error report (no bus) ...
vorlane_add_test(NAME tst_connection_queue SOURCES tst_connection_queue.cpp LIBS vorlane_comm)
vorlane_add_test(NAME tst_connection_gate SOURCES tst_connection_gate.cpp LIBS vorlane_comm)
vorlane_add_test(NAME tst_connection_report SOURCES tst_connection_report.cpp LIBS vorlane_comm)
# ... and the worker end to end against the simulated bus on a pty.
vorlane_add_test(NAME tst_connection_worker SOURCES tst_connection_worker.cpp tst_connection_fixture.h
                 LIBS vorlane_comm vorlane_sim)
vorlane_add_test(NAME tst_connection_scan SOURCES tst_connection_scan.cpp tst_connection_fixture.h
                 LIBS vorlane_comm vorlane_sim)
vorlane_add_test(NAME tst_connection_transfer SOURCES tst_connection_transfer.cpp
                 tst_connection_fixture.h LIBS vorlane_comm vorlane_sim)
vorlane_add_test(NAME tst_connection_control SOURCES tst_connection_control.cpp
                 tst_connection_fixture.h LIBS vorlane_comm vorlane_sim)
vorlane_add_test(NAME tst_connection_status SOURCES tst_connection_status.cpp
                 tst_connection_fixture.h LIBS vorlane_comm vorlane_sim)
# The read of all parameters and the apply with several parameters per exchange.
vorlane_add_test(NAME tst_connection_batch SOURCES tst_connection_batch.cpp
                 tst_connection_fixture.h LIBS vorlane_comm vorlane_sim)
vorlane_add_test(NAME tst_connection_retry SOURCES tst_connection_retry.cpp
                 tst_connection_fixture.h tst_parts.h LIBS vorlane_comm vorlane_sim
                 PARTS read flags transfer)
# The worker behind USB bridges, an echoing transceiver and an adapter pulled out mid-task.
vorlane_add_test(NAME tst_connection_adapter SOURCES tst_connection_adapter.cpp
                 tst_connection_fixture.h tst_firmware_builder.h LIBS vorlane_comm vorlane_sim
                 TIMEOUT 600)
# The bus overview: the worker's looks at every drive, and the table made of them.
vorlane_add_test(NAME tst_connection_overview SOURCES tst_connection_overview.cpp
                 tst_connection_fixture.h LIBS vorlane_comm vorlane_overview vorlane_sim)
vorlane_add_test(NAME tst_busoverview SOURCES tst_busoverview.cpp LIBS vorlane_overview)
