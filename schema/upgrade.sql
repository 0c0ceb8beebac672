-- Brings a database made by an earlier schema/schema.sql up to the current
-- one. Every step can run again and again (IF NOT EXISTS), so the script is
-- run on every database whatever its age, after schema.sql on a new one:
--     mariadb <dbname> < schema/upgrade.sql
-- It needs the right to alter tables, which the program's own account does
-- not have: run it as the database's administrator.

SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci;

-- SMS_LOG: the vehicle record and visit a service reminder was sent for.
ALTER TABLE SMS_LOG
  ADD COLUMN IF NOT EXISTS T_FIRMAID   INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS T_MUSTERIID INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS T_ARACID    INT NULL DEFAULT NULL,
  ADD COLUMN IF NOT EXISTS T_BAKIMID   INT NULL DEFAULT NULL,
  ADD KEY IF NOT EXISTS IX_SMSLOG_BAKIM (T_FIRMAID, T_ARACID, T_BAKIMID);
