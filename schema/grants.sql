-- Zerkon application account: reads and writes the data of database `system`,
-- nothing else. The program only ever runs SELECT, INSERT and UPDATE (it never
-- deletes rows and never changes the schema), so that is all it is granted.
--
-- Placeholders, replaced by the loading script before the file is run:
--   @APP_USER@      the account name the program signs in with
--   @APP_PASSWORD@  its password (a single quote inside it must be doubled)
-- For example:
--   sed -e "s/@APP_USER@/zerkon/g" -e "s/@APP_PASSWORD@/$PW/g" schema/grants.sql | mariadb -uroot
--
-- Idempotent: running it again keeps the account, sets the password anew and
-- brings the privileges back to exactly SELECT, INSERT, UPDATE on `system`.*.
-- The account exists for local connections ('localhost', socket or loopback)
-- and for network connections ('%').

CREATE USER IF NOT EXISTS '@APP_USER@'@'localhost' IDENTIFIED BY '@APP_PASSWORD@';
ALTER USER '@APP_USER@'@'localhost' IDENTIFIED BY '@APP_PASSWORD@';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '@APP_USER@'@'localhost';
GRANT SELECT, INSERT, UPDATE ON `system`.* TO '@APP_USER@'@'localhost';

CREATE USER IF NOT EXISTS '@APP_USER@'@'%' IDENTIFIED BY '@APP_PASSWORD@';
ALTER USER '@APP_USER@'@'%' IDENTIFIED BY '@APP_PASSWORD@';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '@APP_USER@'@'%';
GRANT SELECT, INSERT, UPDATE ON `system`.* TO '@APP_USER@'@'%';
